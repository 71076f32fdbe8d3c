// The fighter's keyed poses: the idle stance and one clip per kick. Every kick goes
// chamber, extend, retract; the strike events sit in the middle of a short hold at full
// extension, so the limb is out whichever frame the event lands in.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "scene/art.h"
#include "scene/fighter_figure.h"

namespace bh {

namespace {

using Change = std::pair<PoseChannel, float>;

Pose With(Pose p, std::initializer_list<Change> changes) {
    for (auto [channel, value] : changes) p[size_t(channel)] = value;
    return p;
}

struct Key {
    float time;
    Pose pose;
};

Clip MakeClip(std::string state, float duration, const std::vector<Key>& keys,
              std::vector<ClipEvent> events) {
    Clip clip;
    clip.state = std::move(state);
    clip.duration = duration;
    clip.next = "Idle";
    clip.speedParameter = "SpeedAttack";
    clip.channels.resize(kPoseChannelCount);
    for (int c = 0; c < kPoseChannelCount; ++c)
        for (const Key& key : keys)
            clip.channels[size_t(c)].keys.emplace_back(key.time, key.pose[size_t(c)]);
    clip.events = std::move(events);
    return clip;
}

// A strike: the limb's event and, for the blow that counts, the damage with it.
std::vector<ClipEvent> Strike(float time, const char* limb, bool damage = true) {
    std::vector<ClipEvent> events{{time, limb}};
    if (damage) events.push_back({time, "SetDamage"});
    return events;
}

std::vector<ClipEvent> Join(std::vector<ClipEvent> a, std::vector<ClipEvent> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Clip Idle() {
    // The breathing swell follows a sine over two seconds, sampled in eight steps.
    Clip clip;
    clip.state = "Idle";
    clip.duration = 2;
    clip.loop = true;
    Pose stance = FighterStance();
    clip.channels.resize(kPoseChannelCount);
    for (int c = 0; c < kPoseChannelCount; ++c) {
        if (c == kBreath) continue;
        clip.channels[size_t(c)].keys = {{0.0f, stance[size_t(c)]}};
    }
    for (int i = 0; i <= 8; ++i) {
        float t = float(i) / 8;
        float swell = 0.5f - 0.5f * std::cos(t * 2 * 3.14159265f);
        clip.channels[kBreath].keys.emplace_back(t, swell);
    }
    return clip;
}

// Front kick: the rear knee rises, the foot snaps out ball first to the body.
Clip FrontKick(const Pose& s) {
    Pose chamber = With(s, {{kHipX, 28},
                            {kLean, -2},
                            {kLThigh, 8},
                            {kLKnee, 10},
                            {kLAnkle, 0},
                            {kRThigh, 95},
                            {kRKnee, 110},
                            {kRAnkle, -20},
                            {kRUpper, -10},
                            {kRElbow, 120},
                            {kLUpper, 35},
                            {kLElbow, 110}});
    Pose extend = With(chamber, {{kHipX, 40},
                                 {kLean, -14},
                                 {kRThigh, 86},
                                 {kRKnee, 0},
                                 {kRAnkle, -75},
                                 {kRUpper, -35},
                                 {kRElbow, 55},
                                 {kLUpper, 55},
                                 {kLElbow, 95}});
    return MakeClip(
        "Kick_0", 0.6f,
        {{0, s}, {0.25f, chamber}, {0.42f, extend}, {0.56f, extend}, {0.76f, chamber}, {1, s}},
        Strike(0.49f, "AttackRightFoot"));
}

// Roundhouse: the hips turn over, the body leans away and the shin whips in high.
Clip Roundhouse(const Pose& s) {
    Pose chamber = With(s, {{kHipX, 24},
                            {kLean, -10},
                            {kFacing, 0.8f},
                            {kLThigh, 4},
                            {kLKnee, 6},
                            {kRThigh, 100},
                            {kRKnee, 125},
                            {kRAnkle, -5},
                            {kRUpper, -20},
                            {kRElbow, 80},
                            {kLUpper, 60},
                            {kLElbow, 95}});
    Pose extend = With(chamber, {{kHipX, 30},
                                 {kLean, -30},
                                 {kFacing, 0.72f},
                                 {kRThigh, 118},
                                 {kRKnee, 8},
                                 {kRAnkle, -20},
                                 {kRUpper, -45},
                                 {kRElbow, 35},
                                 {kLUpper, 75},
                                 {kLElbow, 80}});
    return MakeClip(
        "Kick_1", 0.7f,
        {{0, s}, {0.26f, chamber}, {0.44f, extend}, {0.58f, extend}, {0.78f, chamber}, {1, s}},
        Strike(0.51f, "AttackRightFoot"));
}

// Side kick: the lead knee comes to the chest and the heel drives out, body laid back.
Clip SideKick(const Pose& s) {
    Pose chamber = With(s, {{kHipX, -6},
                            {kLean, -12},
                            {kRThigh, -4},
                            {kRKnee, 10},
                            {kRAnkle, 0},
                            {kLThigh, 105},
                            {kLKnee, 135},
                            {kLAnkle, -40},
                            {kRUpper, 20},
                            {kRElbow, 130},
                            {kLUpper, 60},
                            {kLElbow, 115}});
    Pose extend = With(chamber, {{kHipX, 18},
                                 {kLean, -40},
                                 {kRThigh, -10},
                                 {kRKnee, 6},
                                 {kLThigh, 92},
                                 {kLKnee, 0},
                                 {kLAnkle, -80},
                                 {kRUpper, -20},
                                 {kRElbow, 40},
                                 {kLUpper, 75},
                                 {kLElbow, 85}});
    return MakeClip(
        "Kick_2", 0.7f,
        {{0, s}, {0.24f, chamber}, {0.45f, extend}, {0.59f, extend}, {0.78f, chamber}, {1, s}},
        Strike(0.52f, "AttackLeftFoot"));
}

// Back kick: a half turn puts the back to the target, and the rear heel shoots straight
// back into it.
Clip BackKick(const Pose& s) {
    Pose turning = With(s, {{kFacing, 0.3f}, {kLean, 12}});
    Pose chamber = With(s, {{kFacing, -1},
                            {kHipX, 10},
                            {kLean, 22},
                            {kHead, -30},
                            {kLThigh, -4},
                            {kLKnee, 14},
                            {kRThigh, 30},
                            {kRKnee, 115},
                            {kRAnkle, 60},
                            {kRUpper, 30},
                            {kRElbow, 120},
                            {kLUpper, 20},
                            {kLElbow, 130}});
    Pose extend = With(chamber, {{kHipX, 6},
                                 {kLean, 42},
                                 {kHead, -45},
                                 {kRThigh, -86},
                                 {kRKnee, 0},
                                 {kRAnkle, 85},
                                 {kLThigh, 8},
                                 {kLKnee, 10},
                                 {kRUpper, 50},
                                 {kRElbow, 90},
                                 {kLUpper, 70},
                                 {kLElbow, 60}});
    Pose back = With(s, {{kFacing, 0.3f}, {kLean, 10}, {kRThigh, 10}, {kRKnee, 60}});
    return MakeClip("Kick_3", 0.8f,
                    {{0, s},
                     {0.1f, turning},
                     {0.22f, chamber},
                     {0.44f, extend},
                     {0.58f, extend},
                     {0.74f, chamber},
                     {0.88f, back},
                     {1, s}},
                    Strike(0.51f, "AttackRightFoot"));
}

// Axe kick: the straight leg swings up above the head and the heel chops down.
Clip AxeKick(const Pose& s) {
    Pose raise = With(s, {{kHipX, 22},
                          {kLean, -22},
                          {kLThigh, 5},
                          {kLKnee, 8},
                          {kLAnkle, 0},
                          {kRThigh, 168},
                          {kRKnee, 12},
                          {kRAnkle, -40},
                          {kRUpper, -35},
                          {kRElbow, 45},
                          {kLUpper, 85},
                          {kLElbow, 55}});
    Pose chop = With(raise, {{kHipX, 34},
                             {kLean, -10},
                             {kRThigh, 124},
                             {kRKnee, 0},
                             {kRAnkle, 10},
                             {kRUpper, -10},
                             {kRElbow, 90},
                             {kLUpper, 60},
                             {kLElbow, 100}});
    Pose down = With(s, {{kHipX, 34}, {kLean, 4}, {kRThigh, 60}, {kRKnee, 50}});
    return MakeClip("Kick_4", 0.8f,
                    {{0, s}, {0.34f, raise}, {0.5f, chop}, {0.6f, chop}, {0.78f, down}, {1, s}},
                    Strike(0.55f, "AttackRightFoot"));
}

// Knee strike: both hands pull the head down into the rising knee.
Clip KneeStrike(const Pose& s) {
    Pose clinch = With(
        s,
        {{kHipX, 30}, {kLean, 10}, {kRUpper, 105}, {kRElbow, 45}, {kLUpper, 110}, {kLElbow, 40}});
    Pose knee = With(clinch, {{kHipX, 56},
                              {kLean, 14},
                              {kLThigh, 0},
                              {kLKnee, 6},
                              {kLAnkle, 0},
                              {kRThigh, 108},
                              {kRKnee, 125},
                              {kRAnkle, 60},
                              {kRUpper, 80},
                              {kRElbow, 75},
                              {kLUpper, 85},
                              {kLElbow, 70}});
    Pose down = With(s, {{kHipX, 30}, {kRThigh, 55}, {kRKnee, 95}});
    return MakeClip("Kick_5", 0.55f,
                    {{0, s}, {0.2f, clinch}, {0.44f, knee}, {0.58f, knee}, {0.78f, down}, {1, s}},
                    Strike(0.51f, "AttackRightFoot"));
}

// Jab-cross: the lead hand flicks out, then the rear hand follows with the hips behind it.
Clip JabCross(const Pose& s) {
    Pose jab = With(
        s, {{kHipX, 14}, {kLean, 12}, {kLUpper, 82}, {kLElbow, 4}, {kRUpper, 14}, {kRElbow, 145}});
    Pose reload = With(
        s,
        {{kHipX, 22}, {kLean, 10}, {kLUpper, 40}, {kLElbow, 110}, {kRUpper, 35}, {kRElbow, 105}});
    Pose cross = With(s, {{kHipX, 46},
                          {kLean, 20},
                          {kRUpper, 84},
                          {kRElbow, 2},
                          {kLUpper, 25},
                          {kLElbow, 135},
                          {kRThigh, -32},
                          {kRKnee, 2},
                          {kRAnkle, 25},
                          {kLThigh, 30},
                          {kLKnee, 26}});
    return MakeClip("Kick_6", 0.6f,
                    {{0, s},
                     {0.14f, jab},
                     {0.26f, jab},
                     {0.38f, reload},
                     {0.54f, cross},
                     {0.68f, cross},
                     {1, s}},
                    Join(Strike(0.2f, "AttackLeftHand", false), Strike(0.61f, "AttackRightHand")));
}

// Spinning hook kick: a full turn, the back to the target, and the straight leg sweeps the
// heel through at head height.
Clip SpinningHook(const Pose& s) {
    Pose wind = With(s, {{kFacing, 0.4f}, {kLean, 10}, {kHipX, 6}});
    Pose turned = With(s, {{kFacing, -1},
                           {kHipX, 10},
                           {kLean, 22},
                           {kHead, -35},
                           {kLThigh, 4},
                           {kLKnee, 10},
                           {kRThigh, -45},
                           {kRKnee, 60},
                           {kRAnkle, 30},
                           {kRUpper, 60},
                           {kRElbow, 40},
                           {kLUpper, 30},
                           {kLElbow, 90}});
    Pose extend = With(turned, {{kLean, 44},
                                {kHead, -50},
                                {kRThigh, -112},
                                {kRKnee, 0},
                                {kRAnkle, 10},
                                {kRUpper, 80},
                                {kRElbow, 20},
                                {kLUpper, 50},
                                {kLElbow, 60}});
    Pose hook = With(extend, {{kRThigh, -100}, {kRKnee, 55}, {kLean, 36}});
    Pose unwind = With(s, {{kFacing, 0.5f}, {kLean, 8}, {kRThigh, 20}, {kRKnee, 70}});
    return MakeClip("Kick_7", 0.9f,
                    {{0, s},
                     {0.14f, wind},
                     {0.3f, turned},
                     {0.48f, extend},
                     {0.6f, extend},
                     {0.7f, hook},
                     {0.86f, unwind},
                     {1, s}},
                    Strike(0.54f, "AttackRightFoot"));
}

// Flying kick: a crouch, a jump with the lead knee tucked, the rear leg straight out at the
// top of the jump, and a soft landing.
Clip FlyingKick(const Pose& s) {
    Pose crouch = With(s, {{kHipX, 8},
                           {kLean, 16},
                           {kLThigh, 50},
                           {kLKnee, 85},
                           {kLAnkle, 0},
                           {kRThigh, -5},
                           {kRKnee, 75},
                           {kRAnkle, 20},
                           {kRUpper, -45},
                           {kRElbow, 25},
                           {kLUpper, -35},
                           {kLElbow, 25}});
    Pose rise = With(s, {{kHipX, 34},
                         {kLift, 80},
                         {kLean, 0},
                         {kLThigh, 105},
                         {kLKnee, 140},
                         {kLAnkle, 30},
                         {kRThigh, 70},
                         {kRKnee, 95},
                         {kRAnkle, 10},
                         {kRUpper, 120},
                         {kRElbow, 40},
                         {kLUpper, 110},
                         {kLElbow, 60}});
    Pose extend = With(rise, {{kHipX, 58},
                              {kLift, 110},
                              {kLean, -8},
                              {kLThigh, 112},
                              {kLKnee, 150},
                              {kRThigh, 82},
                              {kRKnee, 0},
                              {kRAnkle, -75},
                              {kRUpper, -35},
                              {kRElbow, 40},
                              {kLUpper, 90},
                              {kLElbow, 95}});
    Pose land = With(s, {{kHipX, 40},
                         {kLift, 12},
                         {kLean, 8},
                         {kLThigh, 35},
                         {kLKnee, 40},
                         {kRThigh, 10},
                         {kRKnee, 50}});
    Pose absorb = With(s, {{kHipX, 30},
                           {kLean, 14},
                           {kLThigh, 45},
                           {kLKnee, 65},
                           {kRThigh, -12},
                           {kRKnee, 55},
                           {kRAnkle, 20}});
    return MakeClip("Kick_8", 0.9f,
                    {{0, s},
                     {0.16f, crouch},
                     {0.34f, rise},
                     {0.48f, extend},
                     {0.6f, extend},
                     {0.78f, land},
                     {0.88f, absorb},
                     {1, s}},
                    Strike(0.54f, "AttackRightFoot"));
}

// Double kick: a low lead-leg snap to the body, then a hop that switches legs and sends the
// rear foot high while the lead one folds under.
Clip DoubleKick(const Pose& s) {
    Pose chamber1 = With(s, {{kHipX, 10},
                             {kLean, -4},
                             {kRThigh, -6},
                             {kRKnee, 8},
                             {kRAnkle, 0},
                             {kLThigh, 85},
                             {kLKnee, 105},
                             {kLAnkle, -20},
                             {kLUpper, 50},
                             {kLElbow, 100}});
    Pose low = With(chamber1, {{kHipX, 18},
                               {kLean, -12},
                               {kLThigh, 70},
                               {kLKnee, 0},
                               {kLAnkle, -55},
                               {kRUpper, -20},
                               {kRElbow, 80}});
    Pose chamber2 = With(s, {{kHipX, 30},
                             {kLift, 40},
                             {kLean, -6},
                             {kLThigh, 40},
                             {kLKnee, 90},
                             {kLAnkle, 30},
                             {kRThigh, 100},
                             {kRKnee, 120},
                             {kRAnkle, -10},
                             {kRUpper, -20},
                             {kRElbow, 80},
                             {kLUpper, 60},
                             {kLElbow, 95}});
    Pose high = With(chamber2, {{kHipX, 44},
                                {kLift, 60},
                                {kLean, -22},
                                {kLThigh, -10},
                                {kLKnee, 110},
                                {kRThigh, 112},
                                {kRKnee, 4},
                                {kRAnkle, -70},
                                {kRUpper, -45},
                                {kRElbow, 35},
                                {kLUpper, 80},
                                {kLElbow, 80}});
    Pose landing = With(
        s, {{kHipX, 30}, {kLift, 8}, {kLThigh, 30}, {kLKnee, 40}, {kRThigh, 40}, {kRKnee, 80}});
    return MakeClip("Kick_9", 0.85f,
                    {{0, s},
                     {0.12f, chamber1},
                     {0.24f, low},
                     {0.32f, low},
                     {0.44f, chamber2},
                     {0.6f, high},
                     {0.7f, high},
                     {0.86f, landing},
                     {1, s}},
                    Join(Strike(0.28f, "AttackLeftFoot", false), Strike(0.65f, "AttackRightFoot")));
}

std::shared_ptr<const ClipSet> MakeFighterController() {
    auto c = std::make_shared<ClipSet>();
    for (int i = 0; i < kPoseChannelCount; ++i) c->channelNames.emplace_back(PoseChannelName(i));
    Pose s = FighterStance();
    c->clips = ClipList(Idle(), FrontKick(s), Roundhouse(s), SideKick(s), BackKick(s), AxeKick(s),
                        KneeStrike(s), JabCross(s), SpinningHook(s), FlyingKick(s), DoubleKick(s));
    return c;
}

}  // namespace

std::shared_ptr<const ClipSet> FighterAnimatorController() {
    static const std::shared_ptr<const ClipSet> controller = MakeFighterController();
    return controller;
}

}  // namespace bh
