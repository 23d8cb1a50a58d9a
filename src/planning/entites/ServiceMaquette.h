// TServiceMaquette<X, T>: what the report-card and transcript layout services share (table X of records T): the
// right they test (DroitCreerMaquettes, for calls entered from the network), the label rule, the creation, the
// default layout, the deletion batch and the change batches. TServiceMaquetteCommune<X, T, I, S>: the wire methods
// both layout interfaces I have in common, storage's contract S and the registration, over those. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bases/NetResultat.h"
#include "planning/entites/ResultatMaquette.h"
#include "planning/entites/ServicesEntites.h"
#include "planning/schema/Type_OptionsMaquette.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/PremiersCaracteres.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// A layout's label: its first 50 characters, stripped of the characters up to the space at both ends.
std::string LibelleMaquette(const std::string& ALibelle);
// The school-life options once changed: the hours missed go with the last absence option.
uint8_t VieScolaireMaquette(uint8_t AOptions);
// The results and the article-number parameters of a layout interface over table ATable: the created number, the
// deleted and changed layouts (ANumero: the name of the layout parameter of the single changes), the letterhead and
// the signature referenced.
void DeclarerParametresMaquette(IInfoServiceInvocable& AInfo, TXiClientServeur_* ATable, const char* ANumero,
                                TBaseXiZK& ABase);
// The letterhead and signature tables of the base, which the layouts reference.
std::pair<const TCustomXiAbstrait*, const TCustomXiAbstrait*> TablesMaquette(TBaseXiZK& ABase);

template <class X, class T>
class TServiceMaquette : public TServiceEntite {
 public:
  TServiceMaquette(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK, X* ATable)
      : TServiceEntite(AListeProxies, ANetBase, ABaseZK), FTable(ATable) {}

 protected:
  X& Table() const { return *FTable; }
  void VerifierDroit() const { VerifierAppelant(&DroitCreerMaquettes); }

  // A layout with the table's defaults; a blank label raises TResultatBaseCreationImpossible.
  uint32_t CreerMaquette(const std::string& ALibelle) {
    VerifierDroit();
    T m;
    FTable->InitialiserArticle(m);
    m.Libelle = LibelleMaquette(ALibelle);
    if (m.Libelle.empty()) DeclencherResultat<TResultatBaseCreationImpossible>();
    return FTable->CreerArticle(m);
  }
  void ModifierLibelleMaquette(uint32_t ANumero, const std::string& ALibelle) {
    VerifierDroit();
    VerifierModificationAutorisee(FTable, ANumero);
    T m;
    FTable->LireArticleExistant(ANumero, m);
    m.Libelle = LibelleMaquette(ALibelle);
    if (m.Libelle.empty()) DeclencherResultat<TResultatBaseModificationImpossible>();
    FTable->ModifierArticle(ANumero, m);
  }
  // The default moves to the layout; the default layout itself raises TResultatBaseAffectationMaquetteParDefaut.
  void ModifierEstParDefautMaquette(uint32_t ANumero) {
    VerifierDroit();
    VerifierModificationAutorisee(FTable, ANumero);
    const uint32_t defaut = FTable->NumeroParDefaut();
    if (ANumero == defaut) DeclencherResultat<TResultatBaseAffectationMaquetteParDefaut>();
    T m;
    if (defaut != 0) {
      FTable->LireArticleExistant(defaut, m);
      m.EstParDefaut = false;
      FTable->ModifierArticle(defaut, m);
    }
    FTable->LireArticleExistant(ANumero, m);
    m.EstParDefaut = true;
    FTable->ModifierArticle(ANumero, m);
  }
  // Each element in a transaction of its own; the default layout and a layout in use are refused.
  [[nodiscard]] TRef<IResultat> SupprimerMaquettes(const std::vector<uint32_t>& ANumeros,
                                                   TypeOptionOperationTableau AOption) {
    return SupprimerTableauDe(FTable, ANumeros, AOption, [&](uint32_t n) {
      VerifierDroit();
      VerifierSuppressionAutorisee(FTable, n);
      EnTransaction([&] { FTable->Supprimer(n); });
    });
  }
  // The change batch, its result dropped: for each layout the right, the check, AChanger on the record (false:
  // nothing to write), the write. AExistenceDAbord: a missing layout fails before the right is tested.
  template <class F>
  void ModifierMaquettes(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption, F&& AChanger,
                         bool AExistenceDAbord = false) {
    TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
    std::ignore = OperationTableau(r.get(), FTable, ANumeros, AOption, [&](uint32_t n) {
      if (AExistenceDAbord) VerifierExistence(FTable, n);
      VerifierDroit();
      VerifierModificationAutorisee(FTable, n);
      T m;
      FTable->LireArticleExistant(n, m);
      if (AChanger(m)) FTable->ModifierArticle(n, m);
    });
  }
  template <class V>
  void ModifierChampMaquettes(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption, V T::*AChamp,
                              const V& AValeur) {
    ModifierMaquettes(ANumeros, AOption, [&](T& m) {
      m.*AChamp = AValeur;
      return true;
    });
  }
  void ModifierTexteMaquettes(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                              std::string T::*AChamp, const std::string& ATexte, size_t ACaracteres) {
    ModifierChampMaquettes(ANumeros, AOption, AChamp, PremiersCaracteres(ATexte, static_cast<int32_t>(ACaracteres)));
  }
  // A reference to an existing article of ACible; any other number fails the element with
  // TResultatBaseModificationElementImpossible.
  void ModifierReferenceMaquettes(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                  uint32_t T::*AChamp, const TCustomXiAbstrait* ACible, uint32_t ANumero) {
    ModifierMaquettes(ANumeros, AOption, [&](T& m) {
      if (ANumero == 0 || !ACible->ArticleExiste(ANumero))
        DeclencherResultat<TResultatBaseModificationElementImpossible>();
      m.*AChamp = ANumero;
      return true;
    });
  }
  // The set united with (AAjouter) or deprived of the options; AApres, when given, adjusts the result.
  template <class V>
  void ModifierEnsembleMaquettes(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                 V T::*AChamp, V AOptions, bool AAjouter, V (*AApres)(V) = nullptr) {
    ModifierMaquettes(
        ANumeros, AOption,
        [&](T& m) {
          V v = AAjouter ? static_cast<V>(m.*AChamp | AOptions) : static_cast<V>(m.*AChamp & ~AOptions);
          if (AApres) v = AApres(v);
          m.*AChamp = v;
          return true;
        },
        true);
  }

 private:
  X* FTable;
};

// The wire methods I shares with the other layout interface, and storage's contract S (the layout made with a label;
// the default given to a layout, or kept from it: false is refused on the default layout), each forwarded to the
// helpers of TServiceMaquette; the unit of each service keeps only the methods of its own interface.
template <class X, class T, class I, class S>
class TServiceMaquetteCommune : public TServiceMaquette<X, T>, public virtual I, public virtual S {
  using Base = TServiceMaquette<X, T>;
  using V = std::vector<uint32_t>;
  using O = TypeOptionOperationTableau;
  KORVO_INTERFACES(Base, I, S)

 public:
  // ANumero: the name of the layout parameter of I's single changes, as it is declared.
  TServiceMaquetteCommune(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                          X* ATable, const char* ANumero)
      : Base(AListeProxies, ANetBase, ABaseZK, ATable), FNumero(ANumero) {}

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    ANumeroCree = this->CreerMaquette(ALibelle);
  }
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const V& ATableauMaquettes, O AOption) override {
    return this->SupprimerMaquettes(ATableauMaquettes, AOption);
  }
  void ModifierLibelle(uint32_t ANumeroMaquette, const std::string& ALibelle) override {
    this->ModifierLibelleMaquette(ANumeroMaquette, ALibelle);
  }
  void ModifierEstParDefaut(uint32_t ANumeroMaquette) override { this->ModifierEstParDefautMaquette(ANumeroMaquette); }
  void ModifierTitreTableau(const V& ATableauMaquettes, const std::string& ATitre, O AOption) override {
    this->ModifierTexteMaquettes(ATableauMaquettes, AOption, &T::Titre, ATitre, 40);
  }
  void ModifierOptionEnteteEtablissementTableau(
      const V& ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement,
      O AOption) override {
    this->ModifierChampMaquettes(ATableauMaquettes, AOption, &T::OptionEnteteEtablissement, AOptionEnteteEtablissement);
  }
  void ModifierNomEnteteTableau(const V& ATableauMaquettes, const std::string& ANomEntete, O AOption) override {
    this->ModifierTexteMaquettes(ATableauMaquettes, AOption, &T::NomEntete, ANomEntete, 30);
  }
  void ModifierNumeroEnteteTableau(const V& ATableauMaquettes, uint32_t ANumeroEntete, O AOption) override {
    this->ModifierReferenceMaquettes(ATableauMaquettes, AOption, &T::NumeroEntete, Entetes(), ANumeroEntete);
  }
  void AjouterOptionsAffichageEleveTableau(const V& ATableauMaquettes,
                                           TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
                                           O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageEleve, AOptionsAffichageEleve,
                                    true);
  }
  void EnleverOptionsAffichageEleveTableau(const V& ATableauMaquettes,
                                           TypeEnsembleOptionAffichageElevePourReleveEtBulletin AOptionsAffichageEleve,
                                           O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageEleve, AOptionsAffichageEleve,
                                    false);
  }
  void AjouterOptionsAffichageDestinataireTableau(
      const V& ATableauMaquettes,
      TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire, O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageDestinataire,
                                    AOptionsAffichageDestinataire, true);
  }
  void EnleverOptionsAffichageDestinataireTableau(
      const V& ATableauMaquettes,
      TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin AOptionsAffichageDestinataire, O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageDestinataire,
                                    AOptionsAffichageDestinataire, false);
  }
  void AjouterOptionsAffichageMentionParticuliereTableau(
      const V& ATableauMaquettes,
      TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere,
      O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageMentionParticuliere,
                                    AOptionsAffichageMentionParticuliere, true);
  }
  void EnleverOptionsAffichageMentionParticuliereTableau(
      const V& ATableauMaquettes,
      TypeEnsembleOptionMentionParticulirePourReleveEtBulletin AOptionsAffichageMentionParticuliere,
      O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageMentionParticuliere,
                                    AOptionsAffichageMentionParticuliere, false);
  }
  void ModifierLibelleMentionTableau(const V& ATableauMaquettes, const std::string& ALibelleMention,
                                     O AOption) override {
    this->ModifierTexteMaquettes(ATableauMaquettes, AOption, &T::LibelleMention, ALibelleMention, 40);
  }
  void AjouterOptionsAffichageQuelsServicesTableau(
      const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
      O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageQuelsServices,
                                    AOptionsAffichageQuelsServices, true);
  }
  void EnleverOptionsAffichageQuelsServicesTableau(
      const V& ATableauMaquettes, TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsServices,
      O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageQuelsServices,
                                    AOptionsAffichageQuelsServices, false);
  }
  void AjouterOptionsAffichageQuelsSousServicesTableau(
      const V& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices, O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageQuelsSousServices,
                                    AOptionsAffichageQuelsSousServices, true);
  }
  void EnleverOptionsAffichageQuelsSousServicesTableau(
      const V& ATableauMaquettes,
      TypeEnsembleOptionQuelsServicesPourReleveEtBulletin AOptionsAffichageQuelsSousServices, O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageQuelsSousServices,
                                    AOptionsAffichageQuelsSousServices, false);
  }
  void AjouterOptionsAffichageVieScolaireTableau(
      const V& ATableauMaquettes, TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
      O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageVieScolaire,
                                    AOptionsAffichageVieScolaire, true, &VieScolaireMaquette);
  }
  void EnleverOptionsAffichageVieScolaireTableau(
      const V& ATableauMaquettes, TypeEnsembleOptionVieScolairePourReleveEtBulletin AOptionsAffichageVieScolaire,
      O AOption) override {
    this->ModifierEnsembleMaquettes(ATableauMaquettes, AOption, &T::OptionsAffichageVieScolaire,
                                    AOptionsAffichageVieScolaire, false, &VieScolaireMaquette);
  }
  void ModifierAvecSignataireTableau(const V& ATableauMaquettes, bool AAvecSignataire, O AOption) override {
    this->ModifierChampMaquettes(ATableauMaquettes, AOption, &T::AvecSignataire, AAvecSignataire);
  }
  void ModifierNomSignataireTableau(const V& ATableauMaquettes, const std::string& ANomSignataire, O AOption) override {
    this->ModifierTexteMaquettes(ATableauMaquettes, AOption, &T::NomSignataire, ANomSignataire, 40);
  }
  void ModifierNumeroSignatureTableau(const V& ATableauMaquettes, uint32_t ANumeroSignature, O AOption) override {
    this->ModifierReferenceMaquettes(ATableauMaquettes, AOption, &T::NumeroSignature, Signatures(), ANumeroSignature);
  }

  uint32_t Creer(const std::string& ALibelle) override { return this->CreerMaquette(ALibelle); }
  void ModifierEstParDefaut(uint32_t ANumero, bool AEstParDefaut) override {
    if (AEstParDefaut)
      this->ModifierEstParDefautMaquette(ANumero);
    else if (this->Table().NumeroParDefaut() == ANumero)
      DeclencherResultat<TResultatBaseAffectationMaquetteParDefaut>();
  }

 protected:
  void DefinirProxies() override {
    DeclarerParametresMaquette(*InfoServiceInvocable<I>(), &this->Table(), FNumero, *this->BaseZK());
    this->template RecenserProxyEntite<I>(this);
  }

 private:
  const TCustomXiAbstrait* Entetes() const { return TablesMaquette(*this->BaseZK()).first; }
  const TCustomXiAbstrait* Signatures() const { return TablesMaquette(*this->BaseZK()).second; }

  const char* FNumero;
};

}  // namespace korvo
