// Field descriptors of record types (TInfoChamp, TInfosChamps), the field-list comparer of indexes
// (TComparateurChamps) and the length-prefixed text stream of diagnostic dumps (TDebugStream).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/CleOrdonnee.h"
#include "serialisation/InfoType.h"

namespace korvo {

KORVO_RS(InfoChamp, ChampInexistant,
         "Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ");
KORVO_RS(InfoChamp, PasDeComparateur,
         "Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"");

// An index declaration names a field that cannot be compared.
KORVO_EXCEPTION(EExceptionErreurCreationIndex, Exception);

// mfRaw: every field; mfStd: the fields worth showing.
enum TypeModeFiltreChamps : uint8_t { mfRaw = 0, mfStd = 1 };

// A byte stream of texts, each a signed 32-bit little-endian byte count followed by that many bytes of UTF-8.
class TDebugStream : public TMemoryStream {
  KORVO_CLASSE(TDebugStream, TMemoryStream)
 public:
  // Appended at the position (the end, unless the stream was moved).
  void AjouterChaine(std::string_view texte);
  std::vector<uint8_t> Octets() const { return Bytes(); }
  static std::vector<std::string> Decoder(const uint8_t* octets, size_t longueur);
};

// One field of a record type (a nested record's field, or an element of a fixed-size array, included).
class TInfoChamp {
 public:
  TInfoChamp(const TInfoChamp* parent, const TInfoType* type, int32_t taille, int32_t offset, std::string nom);

  // The text of the field's value in a record; never raises.
  std::string StrContenuChamp(const void* article) const;
  // Path name, " @", offset, " : ", kind name.
  std::string ToString() const;
  // True when an enclosing field has a text representation.
  bool Parent_Has_Repr() const;
  const void* Adresse(const void* article) const { return static_cast<const char*>(article) + FOffset; }

  std::string FNomChamp;      // "Periode.Date", "Jours[Lundi]", "Heures[2]"
  const TInfoChamp* FParent;  // enclosing record or array field, or null
  int32_t FOffset;            // from the start of the outermost record
  int32_t FSize;              // -1 without type information
  const TInfoType* FTypeInfo;
  TTypeKind FTypeKind;
  TComparateur_ FComparateur = nullptr;
  TSerialiseur_ FSerialiseur = nullptr;
  TClassStringReprDecl FStringRepr = nullptr;
  std::vector<std::string> FValeursEnum;  // a fixed-size array field: its index texts, in order
};

// The fields of one record type.
class TInfosChamps {
 public:
  explicit TInfosChamps(const TInfoType* typeArticle);
  TInfosChamps(const TInfosChamps&) = delete;
  TInfosChamps& operator=(const TInfosChamps&) = delete;

  // The shared descriptors of a record type described with BOOST_DESCRIBE_STRUCT.
  template <class R>
  static std::shared_ptr<const TInfosChamps> De() {
    static const std::shared_ptr<const TInfosChamps> infos = std::make_shared<const TInfosChamps>(InfoType<R>());
    return infos;
  }

  const TInfoType* TypeArticle() const { return FTypeArticle; }
  // The field of that path name, ignoring case, or null.
  const TInfoChamp* GetInfoChamp(std::string_view nom) const;
  // "Jours[*].Debut": one descriptor per index text of Jours, in order; otherwise the one field (null when none).
  std::vector<const TInfoChamp*> GetChamps(std::string_view nom) const;
  std::vector<const TInfoChamp*> GetListeChamps() const;
  // The fields whose bytes differ between two records.
  std::vector<const TInfoChamp*> CompareContenus(const void* article1, const void* article2) const;
  std::vector<std::string> StrContenu(const void* article, bool avecNoms) const;
  void AjouterNomsChamps(TDebugStream& flux, TypeModeFiltreChamps filtre) const;
  void AjouterStrContenu(const void* article, TDebugStream& flux, TypeModeFiltreChamps filtre) const;
  void AjouterContenuInexistant(TDebugStream& flux, TypeModeFiltreChamps filtre) const;
  std::string ToString() const;

 private:
  void AjouterChamps(const TInfoType& type, const TInfoChamp* parent, const std::string& prefixe, int32_t base);
  TInfoChamp* Ajouter(const TInfoChamp* parent, const TInfoType* type, int32_t offset, std::string nom);
  static bool Garder(const TInfoChamp& champ, TypeModeFiltreChamps filtre);

  const TInfoType* FTypeArticle;
  std::unordered_map<std::string, const TInfoChamp*> FChampsParNom;
  std::vector<std::unique_ptr<TInfoChamp>> FChamps;
};

// One field of a comparer.
struct TypeComparateur {
  const TInfoChamp* FField = nullptr;
  int32_t FOffset = 0;
  TComparateur_ FComparateur = nullptr;
  bool FInverse = false;

  // An entry without routine compares equal.
  int32_t AppliquerComparateur(const void* article1, const void* article2) const {
    if (!FComparateur) return 0;
    const int32_t r =
        FComparateur(static_cast<const char*>(article1) + FOffset, static_cast<const char*>(article2) + FOffset);
    return FInverse ? -r : r;
  }
  std::string ToString() const;
};

// Compares two records field by field, each ascending or, named with a leading "!", descending. A plain functor:
// comparateur(a, b) answers negative, 0 or positive.
class TComparateurChamps {
 public:
  TComparateurChamps() = default;
  // Raises EExceptionErreurCreationIndex when a name matches no field or its field has no comparer.
  TComparateurChamps(std::initializer_list<std::string_view> noms, std::shared_ptr<const TInfosChamps> infos) {
    CreerDepuisChamps(std::vector<std::string_view>(noms), std::move(infos));
  }
  // The comparer of record type R: TComparateurChamps::Pour<TypeCours>({"!Date", "Nom"}).
  template <class R>
  static TComparateurChamps Pour(std::initializer_list<std::string_view> noms) {
    return TComparateurChamps(noms, TInfosChamps::De<R>());
  }

  void CreerDepuisChamps(const std::vector<std::string_view>& noms, std::shared_ptr<const TInfosChamps> infos);
  // One ascending entry per descriptor; a null descriptor leaves its entry without routine.
  void CreerDepuisInfosChamps(const std::vector<const TInfoChamp*>& champs, std::shared_ptr<const TInfosChamps> infos);

  // Compares the first `niveau` entries, or all of them when niveau <= 0.
  int32_t ComparerArticles(const void* article1, const void* article2, int32_t niveau = 0) const {
    const int32_t n = niveau <= 0 || niveau > FNbChamps ? FNbChamps : niveau;
    for (int32_t i = 0; i < n; ++i)
      if (const int32_t r = FComparateurs[static_cast<size_t>(i)].AppliquerComparateur(article1, article2)) return r;
    return 0;
  }
  int32_t operator()(const void* article1, const void* article2) const { return ComparerArticles(article1, article2); }
  template <class R>
  requires(!std::is_pointer_v<R>) int32_t operator()(const R& article1, const R& article2) const {
    return ComparerArticles(&article1, &article2);
  }

  // The key of the first field when it is compared as a plain integer of at most 32 bits; none otherwise.
  TCleOrdonnee CleOrdonnee() const;

  std::vector<const TInfoChamp*> CompareContenus(const void* article1, const void* article2) const;
  std::vector<const TInfoChamp*> CompareContenusGaranti(const void* article1, const void* article2) const;
  std::vector<const TInfoChamp*> GetChamps() const;
  const std::vector<TypeComparateur>& Comparateurs() const { return FComparateurs; }
  int32_t NbChamps() const { return FNbChamps; }
  const TInfosChamps* InfosChamps() const { return FInfos.get(); }
  std::string ToString() const;

 private:
  std::vector<TypeComparateur> FComparateurs;
  int32_t FNbChamps = 0;
  std::shared_ptr<const TInfosChamps> FInfos;
};

}  // namespace korvo
