// The option sets "Options Librairies" and "Options CommunProduits", bound from their records' descriptions over
// the process-wide records; and their loading from the override files at the program's start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperRTTI.h"

namespace korvo {

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
  KORVO_CLASSE(TOptionsWrapperLibrairies, TOptionsWrapper)
 public:
  TOptionsWrapperLibrairies();
};

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
  KORVO_CLASSE(TOptionsWrapperCommunProduits, TOptionsWrapper)
 public:
  TOptionsWrapperCommunProduits();
  // "autoriser_mdpSPR_vide" and "autoriser_motdepasseadminvide": a file never weakens the passwords' checks.
  bool OptionReserveeAuProgramme(std::string_view APathProp) const override;
};

// Start-up, once, by the program's composition root: both sets from their override files, each change journalled.
// Answers the changes of both.
std::vector<std::string> InitialiserOptionsLibrairiesEtCommunProduits();

}  // namespace korvo
