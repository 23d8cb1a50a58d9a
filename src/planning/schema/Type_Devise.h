// TypeDevise: the currencies of hourly costs and internship pay.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

namespace korvo {

enum TypeDevise : uint8_t { DCH_Euro, DCH_Dollar, DCH_LivreSterling, DCH_EuroEnLettres, DCH_FrancSuisse };
BOOST_DESCRIBE_ENUM(TypeDevise, DCH_Euro, DCH_Dollar, DCH_LivreSterling, DCH_EuroEnLettres, DCH_FrancSuisse)

}  // namespace korvo
