#pragma once
// Rounded search field with an embedded clear button and a search button.
// A search (button or Return) emits startSearch and disables the search
// button until the owner calls setSearchEnd(); the button starts disabled.

#include "uiparts_global.h"

#include <QLineEdit>
#include <QPointer>

namespace Jxen {

class JxButton;

class UIPARTS_EXPORT JxLineEditSearch : public QLineEdit {
    Q_OBJECT
public:
    explicit JxLineEditSearch(QWidget* parent = nullptr);

    void setSearchEnd();
    void setEnabled(bool enabled);

    JxButton* searchButton() const;
    JxButton* clearButton() const;

signals:
    void startSearch(const QString& text);

private:
    QPointer<JxButton> m_searchButton;
    QPointer<JxButton> m_clearButton;
};

}  // namespace Jxen
