#pragma once
// The three build switches of the main window. Their shipped values come from the CMake
// options; the constructor of the main window reads them once, so a test can set other
// values before it builds a window without another build.
struct BuildSwitches {
    bool unbranded;   // version suffix, plain window icon, no maker link, About info lines hidden
    bool restricted;  // engineering launchers hidden, no NV advanced form
    bool alias;       // 128W/64W type names, Korean catalogue, language choice hidden
};

// The values this build was configured with.
BuildSwitches shippedBuildSwitches();

// The values in force for the process; starts as shippedBuildSwitches().
BuildSwitches& buildSwitches();
