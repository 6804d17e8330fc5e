// The treatment games this folder provides, registered by class name with the lobby's registry
// (TreatmentClasses) together with the armature files each shows, read off its row of
// treatment::demoConfig.
#pragma once

// Registers the seven treatment games of demoConfig: "Trip", "Eye", "BumpHead", "Prick", "Fever",
// "Vaccine" and "Mosquito". A name that already has a class keeps it (tests put stand-ins there
// before the game starts), so calling this again, or late, changes nothing.
void addGameTreatments();
