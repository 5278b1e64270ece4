#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component (upload
// page and image library). Only the interface the launcher calls.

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
