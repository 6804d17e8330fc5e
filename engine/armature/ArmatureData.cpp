/*
 * Resolves bone and movement names to vector positions through hash maps, using find so a miss
 * inserts nothing into the shared data.
 */
#include "engine/armature/ArmatureData.hpp"

namespace stage {

int ArmatureData::boneIndex(const std::string& boneName) const {
    auto it = boneIndexByName.find(boneName);
    return it == boneIndexByName.end() ? -1 : it->second;
}

int ArmatureData::movementIndex(const std::string& movementName) const {
    auto it = movementIndexByName.find(movementName);
    return it == movementIndexByName.end() ? -1 : it->second;
}

}  // namespace stage
