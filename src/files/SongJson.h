#pragma once

#include <string>

#include "model/Partition.h"

namespace tablo {

// The whole song as one JSON object whose keys are the model's field names; text in UTF-8.
std::string PartitionEnJson(const cPartition& song, int version);

}  // namespace tablo
