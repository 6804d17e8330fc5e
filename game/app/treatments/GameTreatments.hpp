// The treatment games this folder provides, registered by class name with the lobby's registry
// (TreatmentClasses) together with the armature files each shows.
#pragma once

// Registers "Trip", "Eye" and "BumpHead". A name that already has a class keeps it (tests put
// stand-ins there before the game starts), so calling this again, or late, changes nothing.
void addGameTreatments();
