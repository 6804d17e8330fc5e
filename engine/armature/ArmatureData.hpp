// The armature data model: what an armature file holds once parsed (docs/armature-format.md). Plain
// values, shared read-only between the registry and every Armature built from them: a figure keeps
// its data alive through a shared_ptr, so removing a file never pulls data from under a live figure.
//
// Units: armature units (one texture pixel = one engine point at node scale 1), y up, degrees
// clockwise, opacity 0–255, time in movement frames.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/armature/TweenEasing.hpp"
#include "engine/core/Geometry.hpp"

namespace stage {

// A bone's or display's placement: p' = T(x, y) · R(rotation) · S(scaleX, scaleY) · p.
struct BoneTransform {
    float x = 0, y = 0;
    float rotation = 0;  // degrees clockwise
    float scaleX = 1, scaleY = 1;
};

enum class DisplayType { FRAME, ARMATURE };

struct DisplayData {
    DisplayType type = DisplayType::FRAME;
    // FRAME: sprite-frame name; ARMATURE: armature name.
    std::string name;
    // ARMATURE only: the movement the nested figure starts with ("" = its first movement).
    std::string movement;
    // FRAME only: the picture's anchor as a fraction of its source size, y up.
    float pivotX = 0.5f, pivotY = 0.5f;
    BoneTransform transform;
};

struct BoneData {
    std::string name;
    std::string parent;  // "" for a root bone
    int parentIndex = -1;
    BoneTransform rest;
    int z = 0;
    int display = 0;  // rest display index; -1 shows nothing
    std::vector<DisplayData> displays;
};

// One keyframe of a bone track. Position and rotation are added to the rest pose, scale multiplies
// it; opacity, display, z and visible are absolute.
struct Keyframe {
    int frame = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float opacity = 255;
    int display = 0;
    int z = 0;
    bool visible = true;
    TweenEasing ease = TweenEasing::LINEAR;  // of the segment from this keyframe to the next
};

struct FrameEventData {
    std::string name;
    int frame = 0;
    std::string bone;  // "" when the event names no bone
};

struct MovementData {
    std::string name;
    float fps = 24;
    int length = 1;  // frames
    bool loop = false;
    int durationTo = 0;  // blend-in, frames
    // Indexed by bone number; an empty track leaves that bone in its rest pose.
    std::vector<std::vector<Keyframe>> tracks;
    std::vector<FrameEventData> events;  // sorted by frame
};

struct ArmatureData {
    std::string name;
    Rect bounds;                  // informational (rest pose), armature units
    std::vector<BoneData> bones;  // parents before children
    std::vector<MovementData> movements;

    // -1 when missing.
    int boneIndex(const std::string& boneName) const;
    int movementIndex(const std::string& movementName) const;

    // Filled by the parser.
    std::unordered_map<std::string, int> boneIndexByName;
    std::unordered_map<std::string, int> movementIndexByName;
};

// A parsed armature file.
struct ArmatureFileData {
    std::vector<std::string> sheets;  // sheet base names, in the file's folder
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
};

}  // namespace stage
