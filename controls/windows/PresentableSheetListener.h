#pragma once

namespace controls {

class PresentableSheet;

// Told when a queued sheet has ended.
class PresentableSheetListener {
public:
    virtual ~PresentableSheetListener() = default;
    virtual void sheetDidEnd(PresentableSheet& sheet) = 0;
};

} // namespace controls
