// The description of the 16-byte MD5 digest, for records that hold one as a field.
#pragma once

#include <boost/describe.hpp>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"

namespace korvo {

BOOST_DESCRIBE_STRUCT(TypeEmpreinteMD5, (), (Valeur))

}  // namespace korvo
