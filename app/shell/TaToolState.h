#pragma once

// The tool state kept in the settings profile: which tools are active and which panels are
// folded (group TaToolBase::kKeyTools, keys "active" and "collapsed"), and the custom colours of
// the colour dialog ("ColorDlgCustomColors"). GUI thread only.
class TaToolState
{
public:
    // Writes the state of the enabled tools. "active" is written only when a tool is active, so a
    // close with no active tool keeps the tools of the previous store.
    static void store();
    // Activates the stored tools (the lowest index last) and folds the stored panels; names of
    // tools that no longer exist are passed over.
    static void restore();
};
