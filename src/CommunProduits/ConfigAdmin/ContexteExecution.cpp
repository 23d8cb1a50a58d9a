#include "CommunProduits/ConfigAdmin/ContexteExecution.h"

#include <cctype>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

bool EstCleServeurValide(std::string_view ACle) {
  if (ACle.empty()) return true;
  if (ACle.size() != 38 || ACle.front() != '{' || ACle.back() != '}') return false;
  for (size_t i = 1; i < 37; ++i) {
    const bool tiret = i == 9 || i == 14 || i == 19 || i == 24;
    if (tiret ? ACle[i] != '-' : !std::isxdigit(static_cast<unsigned char>(ACle[i]))) return false;
  }
  return true;
}

TContexteExecution::TContexteExecution(std::string ACle, std::string ARepertoireDonnees)
    : TObjetInterfacable(true), FRepertoireDonnees(std::move(ARepertoireDonnees)), FCle(std::move(ACle)) {
  if (!EstCleServeurValide(FCle)) throw EArgumentException(Format(ContexteExecution_RS_CleInvalide, {FCle}));
}

std::string TContexteExecution::GetRepertoirePlannings() {
  std::string chemin = (std::filesystem::path(FRepertoireDonnees) / "Plannings" / FCle).string();
  if (chemin.empty() || chemin.back() != '/') chemin += '/';
  return chemin;
}

}  // namespace korvo
