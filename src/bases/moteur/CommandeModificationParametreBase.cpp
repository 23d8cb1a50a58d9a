#include "bases/moteur/CommandeModificationParametreBase.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo {

TCommandeModificationParametreBase::TCommandeModificationParametreBase(
    TCustomNetDonnee* donnee, const std::vector<TRef<ICustomParametre>>& parametres, int32_t operation,
    std::string nomParametres)
    : TCommandeModification(donnee, ACS_EcritureDansFichier | ACS_DiffusionClient),
      FNomParametres(std::move(nomParametres)),
      FOperation(operation) {
  for (const auto& parametre : parametres)
    if (parametre) Ajouter(parametre);
}

void TCommandeModificationParametreBase::Ajouter(TRef<ICustomParametre> parametre) {
  const std::string nom = parametre->GetNom();
  bool remplace = false;
  for (auto& p : FListe)
    if (p->GetNom() == nom) {
      p = parametre;
      remplace = true;
    }
  if (!remplace) FListe.push_back(parametre);
  FDictionnaire.Ajouter(parametre);
}

void TCommandeModificationParametreBase::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeModification::Serialiser(formateur, format);
  formateur->EcrireString(FNomParametres);
  formateur->EcrireLongInt(FOperation);
  formateur->EcrireLongInt(static_cast<int32_t>(FListe.size()));
  for (const auto& parametre : FListe) {
    formateur->EcrireString(parametre->GetNom());
    formateur->EcrireInterface(parametre.get(), TFSElements::Format());
  }
}

void TCommandeModificationParametreBase::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeModification::Deserialiser(formateur, format);
  formateur->LireString(FNomParametres);
  formateur->LireLongInt(FOperation);
  int32_t nombre = 0;
  formateur->LireLongInt(nombre);
  // A parameter takes at least its name's length and its class name's length.
  if (nombre < 0 || nombre > formateur->GetFlux()->Restant() / 8)
    LeverErreurNet<EExceptionLectureStream>(Format(NetDatabaseFormatter_RS_ErreurChargementCommande, {FNomParametres}));
  for (int32_t i = 0; i < nombre; ++i) {
    std::string nom;
    formateur->LireString(nom);
    TRef<ICustomParametre> parametre =
        Supports<ICustomParametre>(formateur->LireInterface(TFSElements::Format(), TCustomParametre::ClasseStatique()));
    if (!parametre) throw EIntfCastError(DictionnaireExtensions_RS_InterfaceNonSupportee);
    parametre->SetNom(nom);
    Ajouter(parametre);
  }
}

void InitialiserCommandeModificationParametreBase() {
  UneSeuleFois([] {
    InitialiserCommandeModification();
    DeclarerMetaInfoClasse<TCommandeModificationParametreBase>();
  });
}

}  // namespace korvo
