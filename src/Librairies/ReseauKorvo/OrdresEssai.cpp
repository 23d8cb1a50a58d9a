#include "Librairies/ReseauKorvo/OrdresEssai.h"

#include <stdexcept>

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "serialisation/Erreur.h"

namespace korvo {

void TPremierOrdre::Executer() {
  Double = int64_t{Valeur} * 2;
  TRef<IGestionUtilisateurConnecte> utilisateur = GetGestionUtilisateurConnecte();
  LoginExecutant = utilisateur ? utilisateur->GetLogin() : std::string();
  ConnexionExecutant = GetIdentifiantConnexion();
}

void TPremierOrdre::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(formateur, format);
  formateur->EcrireLongInt(Valeur);
  formateur->EcrireString(Texte);
}

void TPremierOrdre::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(formateur, format);
  formateur->LireLongInt(Valeur);
  formateur->LireString(Texte);
}

void TPremierOrdre::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(formateur, format);
  formateur->EcrireInt64(Double);
  formateur->EcrireString(LoginExecutant);
  formateur->EcrireLongWord(ConnexionExecutant);
}

void TPremierOrdre::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(formateur, format);
  formateur->LireInt64(Double);
  formateur->LireString(LoginExecutant);
  formateur->LireLongWord(ConnexionExecutant);
}

void TDeuxiemeOrdre::Executer() {
  switch (Echec) {
    case EE_ResultatErreur:
      SetResultat(TRef<IResultat>(CreerRef<TErreur>(Message)));
      return;
    case EE_EResultat: {
      TRef<IResultat> parent(CreerRef<TErreur>(Message));
      parent->AjouterResultat(TRef<IResultat>(CreerRef<TErreur>(Message + " (détail)")).get());
      throw EResultat(parent);
    }
    case EE_Exception:
      throw Exception(Message);
    case EE_ExceptionStd:
      throw std::runtime_error(Message);
    default:
      return;
  }
}

void TDeuxiemeOrdre::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(formateur, format);
  formateur->EcrireByte(Echec);
  formateur->EcrireString(Message);
}

void TDeuxiemeOrdre::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(formateur, format);
  formateur->LireByte(Echec);
  formateur->LireString(Message);
}

int32_t TTroisiemeOrdre::Executions = 0;
int32_t TTroisiemeOrdre::DerniereValeur = 0;

void TTroisiemeOrdre::Executer() {
  ++Executions;
  DerniereValeur = Valeur;
}

void TTroisiemeOrdre::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireLongInt(Valeur);
}

void TTroisiemeOrdre::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  formateur->LireLongInt(Valeur);
}

void InitialiserOrdresEssai() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    InitialiserErreur();
    DeclarerMetaInfoClasse<TPremierOrdre>();
    DeclarerMetaInfoClasse<TDeuxiemeOrdre>();
    DeclarerMetaInfoClasse<TTroisiemeOrdre>();
  });
}

}  // namespace korvo
