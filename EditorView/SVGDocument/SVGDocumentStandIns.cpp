#include "SVGDocumentStandIns.h"

#include "SVGDocument.h"
#include "SVGElement/SVGElement.h"

void CFocusManager::AddElement(CSVGElement* element, const QColor&)
{
    if (!element)
        return;
    for (CFocusForElement* set : m_sets)
        if (set->element() == element)
            return;
    m_sets.append(new CFocusForElement(element));
}

void CFocusManager::RemoveElement(CSVGElement* element)
{
    for (int i = 0; i < m_sets.size(); ++i) {
        if (m_sets[i]->element() == element) {
            delete m_sets.takeAt(i);
            return;
        }
    }
}

void CFocusManager::ResetFocus(CSVGElement* element, int)
{
    if (!element)
        return;
    AddElement(element, QColor(Qt::green));
}

void CFocusManager::ClearAll()
{
    qDeleteAll(m_sets);
    m_sets.clear();
}

const FocusFlash* CFocusManager::GetFlashFocus() const
{
    if (m_sets.isEmpty() || !m_sets.first()->m_hasFlash)
        return nullptr;
    return &m_sets.first()->m_flash;
}
