// The storage adapter family of the planning base: TNetXiCommunProduits (the storage options of every planning
// table), TNetXiZK (bound to the planning base, described for the SQL export), the generics TNetXiZKType,
// TNetXiZKTypeAncien and TNetXiCommunProduitsType, the reference rules of the conversions, the bases of post-read
// actions (TActionPostLectureArticleZK) and of default-row managers (TGestionnaireArticlesInitiauxZK).
// Main thread only, inside the reading, writing or creation of a base.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "bases/NetXi.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/I_GestionStructure.h"
#include "tables/GestionnaireArticlesInitiaux.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(NetXiZK, ExceptionConversion, "%s - IDENT = %u : %s");
KORVO_RS(NetXiZK, StructureAncienne, "%s : une structure ancienne n'est jamais écrite");

// How a reference is converted between identifier (stored) and article number (memory). A value 0 gives 0
// unless `Obligatoire`, which treats it as unmatched; an unmatched value gives `Defaut` when `AvecDefaut`, else 0
// and one error.
struct TRegleReference {
  bool Obligatoire = false;
  bool AvecDefaut = false;
  uint32_t Defaut = 0;
};
// 0 gives 0; an unmatched value gives 0 and an error.
inline constexpr TRegleReference RegleOptionnelle{false, false, 0};
// 0 and an unmatched value give 0 and an error.
inline constexpr TRegleReference RegleObligatoire{true, false, 0};
// 0 and an unmatched value give 0, nothing reported.
inline constexpr TRegleReference RegleTolerante{false, true, 0};
// An unmatched value gives the default row (an article number when reading, an identifier when writing), nothing
// reported; 0 gives 0 (optional) or the default row (required).
constexpr TRegleReference RegleLigneParDefaut(uint32_t defaut, bool obligatoire) { return {obligatoire, true, defaut}; }

// The conversions of the stored base under a rule; `source` is the table being read or written (named in the
// errors).
uint32_t IdentVersNumero(TXiClientServeur_* cible, uint32_t ident, TRegleReference regle, TRef<IResultat>& erreurs,
                         TXiClientServeur_* source);
uint32_t NumeroVersIdent(TXiClientServeur_* cible, uint32_t numero, TRegleReference regle, TRef<IResultat>& erreurs,
                         TXiClientServeur_* source);

// The bytes of a stored set whose element ordinals run from `min` to `max` (a set of at most 8 elements: 1 byte).
constexpr int32_t TailleOctetsEnsemble(int32_t min, int32_t max) { return (max - 8 * (min / 8)) / 8 + 1; }
static_assert(TailleOctetsEnsemble(0, 11) == 2 && TailleOctetsEnsemble(0, 7) == 1 && TailleOctetsEnsemble(1, 52) == 7);

// Whether the articles of a planning table carry canaries in that base: not for a base read from a planning base
// file (format kind 4) whose version, cut to three numbers, is below 8.0.2.
bool AvecCanarisPlanning(const TNetBase& base);

// The stored table of any planning-base table. A base is always written with canaries: its header carries the
// program's version, whatever version it was read from.
class TNetXiCommunProduits : public TNetXi {
  KORVO_CLASSE(TNetXiCommunProduits, TNetXi)
 public:
  using TNetXi::TNetXi;
  TypeOptionsStockage OptionsStockage() const override;
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  bool FEcriture = false;
};

// A stored table of the planning base: keeps the planning base of the stored base it belongs to (nil when that
// base has no planning base) and has no SQL description by default.
class TNetXiZK : public TNetXiCommunProduits, public virtual IGestionStructure {
  KORVO_CLASSE(TNetXiZK, TNetXiCommunProduits)
  KORVO_INTERFACES(TNetXiCommunProduits, IGestionStructure)
 public:
  TNetXiZK(TNetBase* base, std::string cle, TXiClientServeur_* xi, size_t tailleEnregistrement);
  TBaseXiZK* BaseXiZK() const { return FBaseXiZK; }
  // The version of the base when the table was registered (that of the file about to be read, else the program's).
  const TypeVersion& VersionInscription() const { return FVersionInscription; }

  // ---- IGestionStructure ----
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override { return false; }
  void RemplirLigneSQL(TDictionnaireStructureChamp& champs, const void* net) override {}

  // Called when a base file starts being read (the converter dictionary just emptied): the table registers the
  // post-table converters it needs. Nothing by default.
  virtual void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {}

  // One SQL row: article N converted into a stored record of the current layout, then its values set; answers
  // false when N names no article. Conversion errors are added to `erreurs`.
  bool RemplirLigneSQLArticle(TDictionnaireStructureChamp& champs, uint32_t numero, TRef<IResultat>& erreurs);

  // The memory-table class name under which descriptions are found (TDictionnaireStructures).
  static std::string NomClasseTable(const TXiClientServeur_* table);

 protected:
  TBaseXiZK* FBaseXiZK;
  TypeVersion FVersionInscription;
};

namespace detail {
// The typed adapter of a family: an exception raised by a stored -> memory conversion (a damaged short string,
// for one) becomes a conversion error of the article, reported with its identifier; the read goes on.
template <class T, class N, class B>
class TNetXiTypeFamille : public TNetXiType<T, N, B> {
  using Base = TNetXiType<T, N, B>;

 public:
  using Base::Base;

 protected:
  uint32_t ConvertirDepuisNet(TRef<IResultat>& erreurs) override {
    try {
      return Base::ConvertirDepuisNet(erreurs);
    } catch (const std::exception& e) {
      const uint32_t ident = this->Net().Ident;
      AjouterErreurSous(erreurs, this->GetNom(),
                        Format(NetXiZK_RS_ExceptionConversion, {this->GetNom(), ident, e.what()}));
      this->Table()->EcrireIdent(&this->Article(), ident);
      return ident;
    }
  }
};
}  // namespace detail

// The adapter of memory record T stored as N (a record that begins with `Ident`).
template <class T, class N>
class TNetXiZKType : public detail::TNetXiTypeFamille<T, N, TNetXiZK> {
 public:
  using detail::TNetXiTypeFamille<T, N, TNetXiZK>::TNetXiTypeFamille;
  void RemplirLigneSQL(TDictionnaireStructureChamp& champs, const void* net) final {
    RemplirLigneSQLType(champs, *static_cast<const N*>(net));
  }

 protected:
  // By default every stored field whose name in upper case names a column of a kind that takes it.
  virtual void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const N& net) {
    RemplirLigneSQLDepuisChamps(champs, net);
  }
  // A reference of this table read or written under a rule.
  uint32_t Lire(TXiClientServeur_* cible, uint32_t ident, TRegleReference regle, TRef<IResultat>& erreurs) {
    return IdentVersNumero(cible, ident, regle, erreurs, this->Table());
  }
  uint32_t Ecrire(TXiClientServeur_* cible, uint32_t numero, TRegleReference regle, TRef<IResultat>& erreurs) {
    return NumeroVersIdent(cible, numero, regle, erreurs, this->Table());
  }
};

// A layout that is only ever read: its articles are never written (a base is written in the current layout).
template <class T, class N>
class TNetXiZKTypeAncien : public TNetXiZKType<T, N> {
 public:
  using TNetXiZKType<T, N>::TNetXiZKType;

 protected:
  void ArticleVersNet(const T&, N&, TRef<IResultat>&) final {
    LeverErreurNet<EExceptionSerialisationArticle>(Format(NetXiZK_RS_StructureAncienne, {this->GetNom()}));
  }
};

// The adapter of a table shared with the maker's other products: no SQL description, no planning base.
template <class T, class N>
class TNetXiCommunProduitsType : public detail::TNetXiTypeFamille<T, N, TNetXiCommunProduits> {
 public:
  using detail::TNetXiTypeFamille<T, N, TNetXiCommunProduits>::TNetXiTypeFamille;

 protected:
  uint32_t Lire(TXiClientServeur_* cible, uint32_t ident, TRegleReference regle, TRef<IResultat>& erreurs) {
    return IdentVersNumero(cible, ident, regle, erreurs, this->Table());
  }
  uint32_t Ecrire(TXiClientServeur_* cible, uint32_t numero, TRegleReference regle, TRef<IResultat>& erreurs) {
    return NumeroVersIdent(cible, numero, regle, erreurs, this->Table());
  }
};

// A post-read action of a planning table.
class TActionPostLectureArticleZK : public TActionPostLectureArticle {
 public:
  explicit TActionPostLectureArticleZK(TNetXiZK* netXi)
      : TActionPostLectureArticle(netXi), FBaseXiZK(netXi->BaseXiZK()) {}

 protected:
  TBaseXiZK* FBaseXiZK;
};

// A default-row manager of a planning table; every step does nothing here.
class TGestionnaireArticlesInitiauxZK : public TGestionnaireArticlesInitiaux {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxZK, TGestionnaireArticlesInitiaux)
 public:
  explicit TGestionnaireArticlesInitiauxZK(TBaseXiZK* baseXiZK) : FBaseXiZK(baseXiZK) {}

 protected:
  TBaseXiZK* FBaseXiZK;
};

}  // namespace korvo
