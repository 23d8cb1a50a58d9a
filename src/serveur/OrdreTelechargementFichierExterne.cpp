#include "serveur/OrdreTelechargementFichierExterne.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "serialisation/BinaryFormatter.h"
#include "serveur/CustomFournisseurFichiersExternes.h"
#include "serveur/GestionEtatModeExclusif.h"
#include "tables/BaseXi.h"

namespace korvo {

namespace {

// The provider of the published base when it is at that rank and usable; nil otherwise.
TCustomFournisseurFichiersExternes* FournisseurBasePubliee(uint32_t rang) {
  TRef<IListeNetBases> liste = GetListeNetBases();
  if (!liste || rang >= static_cast<uint32_t>(liste->NombreRangs())) return nullptr;
  const auto r = static_cast<int32_t>(rang);
  TNetBase* netBase = liste->NetBaseDuRang(r);
  if (!netBase || netBase != liste->NetBaseEnService() || !liste->BaseDuRangUtilisable(r)) return nullptr;
  TBaseXi* base = liste->BaseXiDuRang(r);
  return base ? dynamic_cast<TCustomFournisseurFichiersExternes*>(
                    base->GetObjet(TCustomFournisseurFichiersExternes::ClasseStatique()))
              : nullptr;
}

}  // namespace

void TOrdreTelechargementFichierExterne::Executer() {
  FDonnees.Clear();
  FCompteRendu = CRFEX_OK;
  TRef<IServeur> serveur = GetInterfaceServeur();
  TypeClientIP client;
  if (!serveur || !serveur->LireClient(GetIdentifiantConnexion(), client) || !StatutAutorise(client.Statut)) {
    FCompteRendu = CRFEX_ErreurIndetermine;
    return;
  }
  if (TCustomFournisseurFichiersExternes* fournisseur = FournisseurBasePubliee(FRangBase))
    fournisseur->GetStream(GetIdentifiantConnexion(), FIdentFichier, FCompteRendu, FDonnees, FTaille, FPosition);
}

void TOrdreTelechargementFichierExterne::SerialiserRequete(IFormatter* formateur,
                                                           TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(formateur, format);
  formateur->EcrireCardinal(FRangBase);
  formateur->EcrireCardinal(FIdentFichier);
  formateur->EcrireString(FTexte);
  formateur->EcrireInt64(FPosition);
  formateur->EcrireInt64(FTaille);
}

void TOrdreTelechargementFichierExterne::DeserialiserRequete(IFormatter* formateur,
                                                             TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(formateur, format);
  formateur->LireCardinal(FRangBase);
  formateur->LireCardinal(FIdentFichier);
  formateur->LireString(FTexte);
  formateur->LireInt64(FPosition);
  formateur->LireInt64(FTaille);
}

void TOrdreTelechargementFichierExterne::SerialiserReponse(IFormatter* formateur,
                                                           TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(formateur, format);
  formateur->EcrireCardinal(FRangBase);
  formateur->EcrireCardinal(FIdentFichier);
  formateur->EcrireString(FTexte);
  Supports<IBinaryFormatter>(formateur)->EcrireFlux(&FDonnees);
  formateur->EcrireCardinal(FCompteRendu);
}

void TOrdreTelechargementFichierExterne::DeserialiserReponse(IFormatter* formateur,
                                                             TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(formateur, format);
  formateur->LireCardinal(FRangBase);
  formateur->LireCardinal(FIdentFichier);
  formateur->LireString(FTexte);
  FDonnees.Clear();
  Supports<IBinaryFormatter>(formateur)->LireFlux(&FDonnees);
  FDonnees.SetPosition(0);
  uint32_t code = 0;
  formateur->LireCardinal(code);
  FCompteRendu = code <= CRFEX_ErreurSuppressionFichierPhysique ? static_cast<TypeCompteRenduActionFichierExterne>(code)
                                                                : CRFEX_ErreurIndetermine;
}

void InitialiserOrdreTelechargementFichierExterne() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    DeclarerMetaInfoClasse<TOrdreTelechargementFichierExterne>();
  });
}

}  // namespace korvo
