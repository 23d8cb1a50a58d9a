#include "serveur/MessageAEnvoyer.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/Formatter.h"
#include "serialisation/Valeurs/FormatDateFrancais.h"

namespace korvo {

void TMessageAvecInfo::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultatAvecTitre::Serialiser(formateur, format);
  formateur->EcrireString(FInfo);
}

void TMessageAvecInfo::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultatAvecTitre::Deserialiser(formateur, format);
  formateur->LireString(FInfo);
}

std::string TMessageEchecArchivage::GetTexte() { return Format(MessageAEnvoyer_RS_EchecArchivage, {FInfo}); }

std::string TMessageEchecSauvegarde::GetTexte() { return Format(MessageAEnvoyer_RS_EchecSauvegarde, {FInfo}); }

void TMessageMiseAJourClient::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultat::Serialiser(formateur, format);
  formateur->EcrireString(FApplication);
  formateur->EcrireString(FVersionClient);
  formateur->EcrireString(FVersionServeur);
  formateur->EcrireString(FPoste);
  formateur->EcrireDateTime(FDateConnexion);
}

void TMessageMiseAJourClient::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TResultat::Deserialiser(formateur, format);
  formateur->LireString(FApplication);
  formateur->LireString(FVersionClient);
  formateur->LireString(FVersionServeur);
  formateur->LireString(FPoste);
  formateur->LireDateTime(FDateConnexion);
}

std::string TMessageMiseAJourClientSurDisqueDistant::GetTexte() {
  return Format(MessageAEnvoyer_RS_AvertissementAnterieurDisqueDistant,
                {Rogner(FApplication), FPoste, FVersionServeur});
}

std::string TMessageMiseAJourClientSpecifique::GetTexte() {
  return Format(MessageAEnvoyer_RS_AvertissementAnterieurClientSpecifique,
                {FApplication, FPoste, FormaterDateFrancaise("dd/mm/yyyy", DatePart(FDateConnexion)),
                 FormaterDateFrancaise("hh:nn", FDateConnexion), FVersionClient, FVersionServeur});
}

void InitialiserMessagesAEnvoyer() {
  UneSeuleFois([] {
    InitialiserResultat();
    DeclarerMetaInfoClasse<TMessageAvecInfo>();
    DeclarerMetaInfoClasse<TMessageEchecArchivage>();
    DeclarerMetaInfoClasse<TMessageEchecSauvegarde>();
    DeclarerMetaInfoClasse<TMessageMiseAJourClient>();
    DeclarerMetaInfoClasse<TMessageMiseAJourClientSurDisqueDistant>();
    DeclarerMetaInfoClasse<TMessageMiseAJourClientSpecifique>();
  });
}

}  // namespace korvo
