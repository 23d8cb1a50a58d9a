#include "CommunProduits/CourrierAssistance/CommandeFichierProfils.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "serialisation/Erreur.h"
#include "serialisation/InfoType.h"

namespace korvo {

namespace {

void Ecrire(TCommandeFichierProfils& c, IFormatter* formateur) {
  formateur->EcrireString(c.FNomFichier);
  formateur->EcrireValeur(&c.FContenu, InfoType<std::vector<uint8_t>>());
}

void Lire(TCommandeFichierProfils& c, IFormatter* formateur) {
  formateur->LireString(c.FNomFichier);
  c.FContenu.clear();
  formateur->LireValeur(&c.FContenu, InfoType<std::vector<uint8_t>>());
}

}  // namespace

void TCommandeFichierProfils::Executer() {
  SetResultat(CreerErreur(LireChaine(CommandeFichierProfils_RS_PasSupporte)));
}

void TCommandeFichierProfils::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  Ecrire(*this, formateur);
}

void TCommandeFichierProfils::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  Lire(*this, formateur);
}

void TCommandeFichierProfils::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserReponse(formateur, format);
  Ecrire(*this, formateur);
}

void TCommandeFichierProfils::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserReponse(formateur, format);
  Lire(*this, formateur);
}

void InitialiserCourrierAssistance() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    DeclarerMetaInfoClasse<TCommandeFichierProfils>();
  });
}

}  // namespace korvo
