#pragma once
// Creates a driver object with the exported constructor of the named driver library
// ("GetLidarDataDll_RK16"); every library is bound at load time.
#include <memory>
#include <string>

class GetLidarDataDll;

// nullptr when no library of that name is linked into this build.
std::unique_ptr<GetLidarDataDll> createLidarDriver(const std::string& driverLibrary);
