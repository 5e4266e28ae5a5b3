// The one error that decoding raises: the bytes do not hold the message they claim to.
#pragma once

#include <stdexcept>
#include <string>

namespace Serializer {

class DecodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Serializer
