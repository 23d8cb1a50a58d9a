// TServiceMaquette<X, T>: what the report-card and transcript layout services share (table X of records T): the
// right they test (DroitCreerMaquettes, for calls entered from the network), the label rule, the creation, the
// default layout, the deletion batch and the change batches. Main thread only.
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

namespace korvo {

// The first ACaracteres characters (UTF-16 code units, a surrogate pair never split) of the text.
std::string PremiersCaracteresMaquette(const std::string& ATexte, size_t ACaracteres);
// A layout's label: its first 50 characters, stripped of the characters up to the space at both ends.
std::string LibelleMaquette(const std::string& ALibelle);
// The school-life options once changed: the hours missed go with the last absence option.
uint8_t VieScolaireMaquette(uint8_t AOptions);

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
    ModifierChampMaquettes(ANumeros, AOption, AChamp, PremiersCaracteresMaquette(ATexte, ACaracteres));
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

}  // namespace korvo
