#include "planning/impression/SupOptionsApplicationImpression.h"

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

TypeOptionsImpressionZK& OptionsImpressionZK() {
  static TypeOptionsImpressionZK options;
  return options;
}

TOptionsWrapperImpressionZK::TOptionsWrapperImpressionZK() { FNomOptions = "Options ZK Impression"; }

void TOptionsWrapperImpressionZK::BindOptions(TypeModeLiaison AMode) {
  TypeOptionsImpressionZK& o = OptionsImpressionZK();
  Bind("TraceCadre", o.TraceCadre, false, "trace les cadres d'impression", AMode);
  Bind("ReinitialisationParametres", o.ReinitialisationParametres, false,
       "Réinitialise parametres à chaque ouverture de fiche d'impression", AMode);
}

std::vector<std::string> InitialiserOptionsImpressionZK() {
  OptionsImpressionZK() = TypeOptionsImpressionZK{};
  try {
    TOptionsWrapperImpressionZK options;
    return options.ChargerEtJournaliser();
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Application", "Options d'impression");
    return {};
  }
}

}  // namespace korvo
