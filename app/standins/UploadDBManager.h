#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the upload page's image library
// manager: init() only marks it initialised; it opens no database.

class UploadDBManager {
public:
    static UploadDBManager* instance();
    // Opens the upload history database (the stand-in only records the call).
    void init();
    bool isInitialised() const { return m_initialised; }

private:
    UploadDBManager() = default;
    bool m_initialised = false;
};
