#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperLibrairies.h"

namespace korvo {

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies() {
  InitialiserRTTI(&OptionsLibrairies(), TypeOptionsLibrairies{});
}

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits() {
  InitialiserRTTI(&OptionsCommunProduits(), TypeOptionsCommunProduits{});
}

bool TOptionsWrapperCommunProduits::OptionReserveeAuProgramme(std::string_view APathProp) const {
  return APathProp == "autoriser_mdpSPR_vide" || APathProp == "autoriser_motdepasseadminvide";
}

std::vector<std::string> InitialiserOptionsLibrairiesEtCommunProduits() {
  TOptionsWrapperLibrairies librairies;
  std::vector<std::string> changements = librairies.ChargerEtJournaliser();
  TOptionsWrapperCommunProduits commun;
  for (std::string& c : commun.ChargerEtJournaliser()) changements.push_back(std::move(c));
  return changements;
}

}  // namespace korvo
