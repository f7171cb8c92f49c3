// The member names of the simulator's enumerations for the backend's reading.
#pragma once

namespace Model::Json {

void RegisterSimEnumNames();

}  // namespace Model::Json
