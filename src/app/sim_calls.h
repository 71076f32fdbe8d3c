// The `call TARGET.OP [ARG]` command: runs a component's operation as a button bound to it
// would.
#pragma once

#include <optional>
#include <string>

namespace bh {

class Scene;

// Runs the call; returns an error message when it cannot be carried out.
std::optional<std::string> RunCall(Scene& scene, const std::string& target_op,
                                   const std::optional<std::string>& argument);

}  // namespace bh
