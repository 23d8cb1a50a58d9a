// A base for the doubles of the services that extend the resource service (teachers, groups, TDs, options, rooms):
// each of the resource service's 61 operations is recorded, then refused as a call the double is not meant to
// receive. A double derives from it and answers only the calls its test expects.
#pragma once

#include "VoisinEssai.h"
#include "planning/schema/I_ServicesCours.h"

namespace korvo::tests {

class TRessourceVoisineEssai : public TVoisinEssai, public virtual IServiceRessource {
  KORVO_INTERFACES(TVoisinEssai, IServiceRessource)
 public:
  using TVoisinEssai::TVoisinEssai;
  void CreerRessource(TypeGenreRessource, const std::string&, const std::string&, const std::string&, TColor, uint32_t,
                      bool, uint32_t, int32_t, bool, uint32_t&) override {
    AppelImprevu("IServiceRessource.CreerRessource");
  }
  void Dupliquer(uint32_t, uint32_t, uint32_t&) override { AppelImprevu("IServiceRessource.Dupliquer"); }
  TRef<IResultat> CreationAutomatiqueTDOptions(TColor, bool, bool, bool, bool, const std::string&, const std::string&,
                                               uint32_t, const TTableau&, bool, int32_t, TypeOptionOperationTableau,
                                               TTableau&) override {
    AppelImprevu("IServiceRessource.CreationAutomatiqueTDOptions");
  }
  void AjouterLien(uint32_t, uint32_t, uint32_t&) override { AppelImprevu("IServiceRessource.AjouterLien"); }
  TRef<IResultat> AjouterLiensAvecTableau(const TTableau&, uint32_t, int32_t&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.AjouterLiensAvecTableau");
  }
  void ModifierLibelleLong(uint32_t, const std::string&) override {
    AppelImprevu("IServiceRessource.ModifierLibelleLong");
  }
  void AjouterMatiere(uint32_t, uint32_t, TypeGenreRessource, uint32_t&, uint32_t) override {
    AppelImprevu("IServiceRessource.AjouterMatiere");
  }
  TRef<IResultat> AjouterMatiereAuTableau(const TTableau&, uint32_t, TypeGenreRessource, uint32_t,
                                          TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.AjouterMatiereAuTableau");
  }
  TRef<IResultat> AjouterProtectionsAuTableau(const TTableau&, const TTableau&, const TTableau&,
                                              TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.AjouterProtectionsAuTableau");
  }
  void Modifier(uint32_t, TypeRessource&) override { AppelImprevu("IServiceRessource.Modifier"); }
  void ModifierNom(uint32_t, const std::string&) override { AppelImprevu("IServiceRessource.ModifierNom"); }
  TRef<IResultat> ModifierNomTableau(const TTableau&, const std::string&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierNomTableau");
  }
  void ModifierCode(uint32_t, const std::string&) override { AppelImprevu("IServiceRessource.ModifierCode"); }
  TRef<IResultat> ModifierCodeTableau(const TTableau&, const std::string&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierCodeTableau");
  }
  TRef<IResultat> ModifierCouleurTableau(const TTableau&, TColor, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierCouleurTableau");
  }
  void ModifierMaxHeuresJour(uint32_t, int32_t) override { AppelImprevu("IServiceRessource.ModifierMaxHeuresJour"); }
  TRef<IResultat> ModifierMHJDuTableau(const TTableau&, int32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierMHJDuTableau");
  }
  TRef<IResultat> ModifierMHHDuTableau(const TTableau&, int32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierMHHDuTableau");
  }
  void ModifierMaxHeuresHebdo(uint32_t, int32_t) override { AppelImprevu("IServiceRessource.ModifierMaxHeuresHebdo"); }
  TRef<IResultat> ModifierEffectifDuTableau(const TTableau&, int32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierEffectifDuTableau");
  }
  void ModifierEffectifSaisi(uint32_t, int32_t) override { AppelImprevu("IServiceRessource.ModifierEffectifSaisi"); }
  void ModifierPublication(uint32_t, bool) override { AppelImprevu("IServiceRessource.ModifierPublication"); }
  TRef<IResultat> ModifierPublicationTableau(const TTableau&, bool, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierPublicationTableau");
  }
  void ModifierAccesLimite(uint32_t, TypeProtectionAcces, uint32_t) override {
    AppelImprevu("IServiceRessource.ModifierAccesLimite");
  }
  TRef<IResultat> ModifierAccesLimiteTableau(const TTableau&, TypeProtectionAcces, uint32_t,
                                             TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierAccesLimiteTableau");
  }
  void ModifierCalendrier(uint32_t, uint32_t) override { AppelImprevu("IServiceRessource.ModifierCalendrier"); }
  TRef<IResultat> ModifierCalendrierDuTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierCalendrierDuTableau");
  }
  void ModifierProprio(uint32_t, uint32_t) override { AppelImprevu("IServiceRessource.ModifierProprio"); }
  TRef<IResultat> ModifierProprioTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierProprioTableau");
  }
  void ModifierIdentifiant(uint32_t, const std::string&) override {
    AppelImprevu("IServiceRessource.ModifierIdentifiant");
  }
  void MettreAJourDomaineModifie(uint32_t, bool, const TypeDomaine&) override {
    AppelImprevu("IServiceRessource.MettreAJourDomaineModifie");
  }
  void ModifierMatierePerso(uint32_t, uint32_t, uint32_t, bool) override {
    AppelImprevu("IServiceRessource.ModifierMatierePerso");
  }
  TRef<IResultat> ModifierMatierePersoDuTableau(const TTableau&, uint32_t, uint32_t, bool,
                                                TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierMatierePersoDuTableau");
  }
  TRef<IResultat> AjouterUneDisponibilite(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t, int32_t,
                                          int32_t, int32_t, TypeResultatModificationDisponibilite&) override {
    AppelImprevu("IServiceRessource.AjouterUneDisponibilite");
  }
  TRef<IResultat> AjouterUneDisponibiliteAuTableau(const TTableau&, TypeGenreDisponibilite, const TypeDomaine&, int32_t,
                                                   int32_t, int32_t, int32_t, int32_t&, int32_t&, int32_t&,
                                                   TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.AjouterUneDisponibiliteAuTableau");
  }
  TRef<IResultat> RecupererDisponibilitesDeClasseMere(const TTableau&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.RecupererDisponibilitesDeClasseMere");
  }
  TRef<IResultat> DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(uint32_t, uint32_t) override {
    AppelImprevu("IServiceRessource.DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0");
  }
  TRef<IResultat> AjouterPartitionsAuTableau(const TTableau&, const TTableau&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.AjouterPartitionsAuTableau");
  }
  void Supprimer(uint32_t) override { AppelImprevu("IServiceRessource.Supprimer"); }
  TRef<IResultat> SupprimerTableau(const TTableau&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.SupprimerTableau");
  }
  void SupprimerRelationsEntreLesRessources(uint32_t, uint32_t) override {
    AppelImprevu("IServiceRessource.SupprimerRelationsEntreLesRessources");
  }
  void SupprimerLien(uint32_t, uint32_t) override { AppelImprevu("IServiceRessource.SupprimerLien"); }
  TRef<IResultat> SupprimerLiensAvecTableau(const TTableau&, uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.SupprimerLiensAvecTableau");
  }
  TRef<IResultat> SupprimerTousLesLiens(uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.SupprimerTousLesLiens");
  }
  void EnleverMatiere(uint32_t, TypeGenreRessource, uint32_t) override {
    AppelImprevu("IServiceRessource.EnleverMatiere");
  }
  TRef<IResultat> EnleverToutesLesMatieres(uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.EnleverToutesLesMatieres");
  }
  TRef<IResultat> EnleverMatieresAuTableau(const TTableau&, const TTableau&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.EnleverMatieresAuTableau");
  }
  TRef<IResultat> EnleverProtections(uint32_t, const TTableau&, const TTableau&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.EnleverProtections");
  }
  TRef<IResultat> EnleverProtectionsAuTableau(const TTableau&, const TTableau&, const TTableau&,
                                              TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.EnleverProtectionsAuTableau");
  }
  TRef<IResultat> EnleverUneDisponibilite(uint32_t, TypeGenreDisponibilite, const TypeDomaine&, int32_t, int32_t,
                                          int32_t, int32_t, TypeResultatModificationDisponibilite&) override {
    AppelImprevu("IServiceRessource.EnleverUneDisponibilite");
  }
  TRef<IResultat> EnleverUneDisponibiliteDuTableau(const TTableau&, TypeGenreDisponibilite, const TypeDomaine&, int32_t,
                                                   int32_t, int32_t, int32_t, int32_t&, int32_t&, int32_t&,
                                                   TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.EnleverUneDisponibiliteDuTableau");
  }
  TRef<IResultat> EnleverToutesLesProtections(uint32_t, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.EnleverToutesLesProtections");
  }
  TRef<IResultat> EffacerIdentifiantTableau(const TTableau&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.EffacerIdentifiantTableau");
  }
  void SupprimerProtection(uint32_t) override { AppelImprevu("IServiceRessource.SupprimerProtection"); }
  void ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) override {
    AppelImprevu("IServiceRessource.ModifierIdentifiantConnexion");
  }
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override {
    AppelImprevu("IServiceRessource.ModifierMotDePasse");
  }
  TRef<IResultat> ModifierMotDePasseDuTableau(const TTableau&, const TypeMotDePasseChiffre&, bool,
                                              TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierMotDePasseDuTableau");
  }
  void ModifierPeriodeVeskDeporte(uint32_t, TypePeriodeVeskDeporte) override {
    AppelImprevu("IServiceRessource.ModifierPeriodeVeskDeporte");
  }
  TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableau&, int32_t,
                                                          TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.GenererAutomatiquementMotDePasseTableau");
  }
  TRef<IResultat> ModifierMemoTableau(const TTableau&, const std::string&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierMemoTableau");
  }
  TRef<IResultat> ModifierTelephoneTableau(const TTableau&, const std::string&, TypeOptionOperationTableau) override {
    AppelImprevu("IServiceRessource.ModifierTelephoneTableau");
  }
};

}  // namespace korvo::tests
