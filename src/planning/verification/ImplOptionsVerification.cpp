#include "planning/verification/ImplOptionsVerification.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

TImplOptionsVerification::TImplOptionsVerification(uint8_t options, std::vector<TRef<TRapportVerification>> rapports)
    : TObjetInterfacable(true), FOptions(options) {
  if (!rapports.empty()) {
    auto dictionnaire = std::make_unique<std::map<std::string, TRapportVerification*, std::less<>>>();
    for (const auto& rapport : rapports) {
      if (!rapport) continue;
      if (!dictionnaire->emplace(rapport->FNom, rapport.get()).second)
        throw EDoublonVerification(Format(ImplOptionsVerification_RS_Doublon, {rapport->FNom}));
    }
    FDictionnaire = std::move(dictionnaire);
    FOptions |= OV_AvecRapports;
  }
  FRapports = std::move(rapports);
}

TRapportVerification* TImplOptionsVerification::GetRapport(std::string_view nom) {
  if (!FDictionnaire) return nullptr;
  auto it = FDictionnaire->find(nom);
  if (it == FDictionnaire->end())
    throw EElementVerificationInexistant(Format(ImplOptionsVerification_RS_Introuvable, {std::string(nom)}));
  return it->second;
}

TRef<IOptionsVerificationRapports> CreerOptionsVerification(uint8_t options,
                                                            std::vector<TRef<TRapportVerification>> rapports) {
  return TRef<IOptionsVerificationRapports>(CreerRef<TImplOptionsVerification>(options, std::move(rapports)).get());
}

}  // namespace korvo
