#pragma once
// Object names and tags by which components find and recognise each other.

namespace names {

inline constexpr const char* kGameController = "gamecontroller";
inline constexpr const char* kTriggerPoint = "triggringpoint";
inline constexpr const char* kLift = "lift";
inline constexpr const char* kSuv = "SUV";

}  // namespace names

namespace tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kTrafficCar = "TrafficCar";
inline constexpr const char* kGround = "ground";
inline constexpr const char* kWorld = "World";
inline constexpr const char* kGameOver = "gameover";
inline constexpr const char* kBarrel = "barrelcol";
inline constexpr const char* kEndBarrier = "gameendbarier";
inline constexpr const char* kWater = "watercolsionis";
inline constexpr const char* kBackCollider = "backcoll";
inline constexpr const char* kFrontCollider = "frontcoll";
// Scene effects: snow.
inline constexpr const char* kSnowSurfaces = "SnowSurfaces";
inline constexpr const char* kSnowParticles = "SnowParticles";
inline constexpr const char* kSnowGround = "Ground";  // where footprints are placed

}  // namespace tags
