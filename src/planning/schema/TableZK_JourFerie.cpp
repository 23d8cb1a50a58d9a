#include "planning/schema/TableZK_JourFerie.h"

namespace korvo {

TXiJourFerie::TXiJourFerie() = default;

TXiJourFerie::~TXiJourFerie() = default;

}  // namespace korvo
