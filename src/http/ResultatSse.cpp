#include "http/ResultatSse.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/Formatter.h"

namespace korvo {

namespace {
// Whether each nature is a cancellation, by ordinal.
constexpr bool kEstAnnulation[] = {false, true, true, true, true};
}  // namespace

std::string TResultatSse::GetTexte() {
  switch (FNature) {
    case sseInfecte:
      return Format(ResultatSse_RS_Infecte, {FFichier, FVirus});
    case sseEchecConnexion:
      return Format(ResultatSse_RS_EchecConnexion, {FServeur, FCodeErreur});
    case sseEchecEnvoi:
      return Format(ResultatSse_RS_EchecEnvoi, {FServeur, FCodeErreur});
    case sseEchecReception:
      return Format(ResultatSse_RS_EchecReception, {FServeur, FCodeErreur});
    case sseEchecAnalyseReponse:
      return Format(ResultatSse_RS_EchecAnalyseReponse, {FServeur, FReponse});
  }
  return {};
}

bool TResultatSse::EstAnnulation() { return kEstAnnulation[FNature]; }

void TResultatSse::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultat::Serialiser(formateur, format);
  formateur->EcrireString(FServeur);
  formateur->EcrireString(FFichier);
  formateur->EcrireByte(static_cast<uint8_t>(FNature));
  formateur->EcrireInteger(FCodeErreur);
  formateur->EcrireString(FVirus);
  formateur->EcrireString(FReponse);
}

void TResultatSse::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultat::Deserialiser(formateur, format);
  formateur->LireString(FServeur);
  formateur->LireString(FFichier);
  uint8_t nature = FNature;
  formateur->LireByte(nature);
  if (nature > sseEchecAnalyseReponse) ErreurEtendue();
  FNature = static_cast<TypeNatureResultatSse>(nature);
  formateur->LireInteger(FCodeErreur);
  formateur->LireString(FVirus);
  formateur->LireString(FReponse);
}

void InitialiserResultatSse() {
  UneSeuleFois([] {
    InitialiserResultat();
    DeclarerMetaInfoClasse<TResultatSse>();
  });
}

namespace {
// Declared when the program starts.
const bool kDeclare = (InitialiserResultatSse(), true);
}  // namespace

}  // namespace korvo
