#include "planning/schema/ParametresZK_Archivage.h"

namespace korvo {

TParametresArchivage::TParametresArchivage() = default;

TParametresArchivage::~TParametresArchivage() = default;

}  // namespace korvo
