// TProprietes: the property tree, named and typed values in nested sub-trees addressed by dotted paths, with
// its value record TypeValeurProp, its nodes and its leaf enumerator.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

class TStream;

KORVO_RS(Proprietes, TypeMismatch, "Type mismatch : %d attendu %d trouvé");
KORVO_RS(Proprietes, ProprieteNonTrouvee, "Propriété non trouvée : %s");
KORVO_RS(Proprietes, IndexHorsLimites, "Index propriété hors limites (%d)");
KORVO_RS(Proprietes, SeparateurMalPlace, "Séparateur \"%s\" mal placé dans \"%s\"");
KORVO_RS(Proprietes, PathInvalideLecture, "Path invalide : sous-propriété de type %d et non %d (tvProprietes)");
KORVO_RS(Proprietes, PathInvalideEcriture, "Path invalide : sous-propriete de type %d et non %d (tvProprietes)");
KORVO_RS(Proprietes, Doublon, "Liste de chaînes triée : doublons non autorisés (%s)");

KORVO_EXCEPTION(EExceptionPropriete, Exception);
KORVO_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete);
KORVO_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete);
KORVO_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete);
KORVO_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete);
KORVO_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur);

// A set of byte: bit n is bit n mod 8 of byte n div 8.
struct TypeSetOfByte {
  std::array<uint8_t, 32> Octets{};

  bool Contient(uint8_t e) const { return (Octets[e >> 3] >> (e & 7)) & 1; }
  void Inclure(uint8_t e) { Octets[e >> 3] = static_cast<uint8_t>(Octets[e >> 3] | (1u << (e & 7))); }
  void Exclure(uint8_t e) { Octets[e >> 3] = static_cast<uint8_t>(Octets[e >> 3] & ~(1u << (e & 7))); }
  bool EstVide() const;
  friend bool operator==(const TypeSetOfByte&, const TypeSetOfByte&) = default;
};

enum class TypeSensLiaison : uint8_t { sLire, sEcrire };

class TProprietes;

// The ten kinds of value (the ordinals appear in messages and stored forms).
enum TypeTypeProp : uint8_t {
  tvInteger = 0,
  tvCardinal = 1,
  tvInt64 = 2,
  tvExtended = 3,
  tvString = 4,
  tvBoolean = 5,
  tvProprietes = 6,
  tvSet = 7,
  tvBlob = 8,
  tvTDateTime = 9,
};

// A value of a tree. A sub-tree built from a tree that is not yet stored is owned by the value (SeraFinalise
// false) and moves into the node that stores it; a value read from a tree refers to the tree's sub-tree.
struct TypeValeurProp {
  std::string VString;
  bool SeraFinalise = false;
  TypeTypeProp TypeProp = tvInteger;
  int32_t VInteger = 0;
  uint32_t VCardinal = 0;
  int64_t VInt64 = 0;
  long double VExtended = 0;
  bool VBoolean = false;
  TProprietes* VProprietes = nullptr;
  TypeSetOfByte VSet;
  std::vector<uint8_t> VBuffer;  // the blob; VTaille() is its byte count
  TDateTime VTDateTime;

  TypeValeurProp() = default;
  TypeValeurProp(int32_t v) : TypeProp(tvInteger), VInteger(v) {}
  TypeValeurProp(uint32_t v) : TypeProp(tvCardinal), VCardinal(v) {}
  TypeValeurProp(int64_t v) : TypeProp(tvInt64), VInt64(v) {}
  TypeValeurProp(long double v) : TypeProp(tvExtended), VExtended(v) {}
  TypeValeurProp(double v) : TypeProp(tvExtended), VExtended(v) {}
  TypeValeurProp(TDateTime v) : TypeProp(tvTDateTime), VTDateTime(v) {}
  TypeValeurProp(std::string v) : VString(std::move(v)), TypeProp(tvString) {}
  TypeValeurProp(const char* v) : VString(v ? v : ""), TypeProp(tvString) {}
  TypeValeurProp(bool v) : TypeProp(tvBoolean), VBoolean(v) {}
  // Takes the tree: the value owns it until it is stored.
  TypeValeurProp(std::unique_ptr<TProprietes> v);
  static TypeValeurProp Set(const TypeSetOfByte& v);
  static TypeValeurProp Blob(std::vector<uint8_t> octets);

  int32_t VTaille() const { return static_cast<int32_t>(VBuffer.size()); }

  // Reading conversions: EExceptionProprieteTypeMismatch when the kind differs.
  explicit operator int32_t() const;
  explicit operator uint32_t() const;
  explicit operator int64_t() const;
  explicit operator long double() const;
  explicit operator TDateTime() const;
  explicit operator std::string() const;
  explicit operator bool() const;
  explicit operator TProprietes*() const;
  explicit operator uint16_t() const;                  // from tvInteger
  explicit operator uint8_t() const;                   // from tvInteger
  explicit operator std::vector<int32_t>() const;      // from an array sub-tree
  explicit operator std::vector<std::string>() const;  // from an array sub-tree
  explicit operator TypeSetOfByte() const;

  void VerifierType(TypeTypeProp attendu) const;
  // Frees the sub-tree the value owns (nothing for a value held by a node or referring to one).
  void Finaliser();

  // Same kind, then by kind: sub-trees by identity, Extended within the usual tolerance.
  friend bool operator==(const TypeValeurProp& a, const TypeValeurProp& b);

 private:
  friend class TProprietes;
  std::shared_ptr<TProprietes> FPossede;  // the owned sub-tree (SeraFinalise false) or the node's
};

class TProprietes : public TObjet {
  KORVO_CLASSE(TProprietes, TObjet)
 public:
  using TypeProp = TypeTypeProp;

  // A node: one value whose sub-tree or buffer it owns.
  class TValeurProp {
   public:
    explicit TValeurProp(const TypeValeurProp& AVal);
    static std::unique_ptr<TValeurProp> CreateIntegers(const std::vector<int32_t>& AVal);
    static std::unique_ptr<TValeurProp> CreateStrings(const std::vector<std::string>& AVal);
    // The first ATaille bytes of the set, the rest cleared.
    static std::unique_ptr<TValeurProp> CreateSet(int32_t ATaille, const TypeSetOfByte& ASet);
    static std::unique_ptr<TValeurProp> CreateBlob(const void* ABuffer, int32_t ATaille);
    static std::unique_ptr<TValeurProp> CreateBlobVide();
    // The bytes from the stream's position to its end.
    static std::unique_ptr<TValeurProp> CreateBlobFromStream(TStream& AStream);
    // The stored value, referring to the node's sub-tree (SeraFinalise true).
    TypeValeurProp Valeur() const;
    const TypeValeurProp& FValeur() const { return FVal; }

   private:
    TValeurProp() = default;
    TypeValeurProp FVal;
  };

  struct TypeCoupleEnumere {
    std::string PathProp;
    TypeValeurProp ValeurProp;
  };

  // The leaves, depth first in sorted order at each level; a sub-tree itself is not yielded.
  class TEnumerateurProprietes {
   public:
    explicit TEnumerateurProprietes(const TProprietes* AProps, std::string APrefixe = {});
    bool MoveNext();
    const TypeCoupleEnumere& GetCurrent() const { return FCourant; }

   private:
    const TProprietes* Props;
    int32_t Indice = -1;
    std::string Prefixe;
    std::unique_ptr<TEnumerateurProprietes> Fils;
    TypeCoupleEnumere FCourant;
  };

  TProprietes() = default;
  ~TProprietes() override;
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider();
  int32_t NbProprietes() const { return static_cast<int32_t>(FProps.size()); }

  // Add (a name already at the last step raises the duplicate error) or add-or-replace; both create the
  // missing intermediate sub-trees.
  void Ajouter(std::string_view APathProp, const TypeValeurProp& AVal);
  void Affecter(std::string_view APathProp, const TypeValeurProp& AVal);
  void AjouterIntegers(std::string_view APathProp, const std::vector<int32_t>& AVal);
  void AffecterIntegers(std::string_view APathProp, const std::vector<int32_t>& AVal);
  void AjouterStrings(std::string_view APathProp, const std::vector<std::string>& AVal);
  void AffecterStrings(std::string_view APathProp, const std::vector<std::string>& AVal);
  void AjouterSet(std::string_view APathProp, const TypeSetOfByte& ASet, int32_t ATaille);
  void AffecterSet(std::string_view APathProp, const TypeSetOfByte& ASet, int32_t ATaille);
  void AjouterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille);
  void AffecterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille);
  void AjouterBlob(std::string_view APathProp, TStream& AStream);
  void AffecterBlob(std::string_view APathProp, TStream& AStream);
  // The common step: the tree takes the node (freed when the step fails).
  void SetValeur(std::string_view APathProp, std::unique_ptr<TValeurProp> AValeur, bool AModifiable);

  int32_t Get(std::string_view APathProp, int32_t ADefault) const;
  uint32_t Get(std::string_view APathProp, uint32_t ADefault) const;
  int64_t Get(std::string_view APathProp, int64_t ADefault) const;
  long double Get(std::string_view APathProp, long double ADefault) const;
  TDateTime Get(std::string_view APathProp, TDateTime ADefault) const;
  std::string Get(std::string_view APathProp, const std::string& ADefault) const;
  std::string Get(std::string_view APathProp, const char* ADefault) const {
    return Get(APathProp, std::string(ADefault));
  }
  bool Get(std::string_view APathProp, bool ADefault) const;
  TProprietes* Get(std::string_view APathProp, TProprietes* ADefault) const;
  std::vector<int32_t> GetIntegers(std::string_view APathProp, const std::vector<int32_t>& ADefault) const;
  std::vector<std::string> GetStrings(std::string_view APathProp, const std::vector<std::string>& ADefault) const;
  // Copies ATaille bytes of the stored set (no kind check); false, ASet untouched, when absent.
  bool GetSet(std::string_view APathProp, TypeSetOfByte& ASet, int32_t ATaille) const;
  std::vector<uint8_t> GetBlob(std::string_view APathProp) const;
  // Writes the bytes to the stream and puts it back at position 0 (nothing when absent).
  void BlobToStream(std::string_view APathProp, TStream& ACible) const;
  // EExceptionProprieteInexistante "Propriété non trouvée : %s".
  TypeValeurProp GetAvecException(std::string_view APathProp) const;

  // sLire: the variable receives the stored value when the path exists; sEcrire: Ajouter of the variable.
  void Lier(std::string_view APathProp, int32_t& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, uint32_t& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, int64_t& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, long double& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, TDateTime& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, std::string& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, bool& AVal, TypeSensLiaison AMode);
  // Writing stores a copy of the tree; reading copies the stored sub-tree into AVal (emptied first).
  void Lier(std::string_view APathProp, TProprietes& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, std::vector<int32_t>& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, std::vector<std::string>& AVal, TypeSensLiaison AMode);
  void LierEnum(std::string_view APathProp, uint8_t& AVal, TypeSensLiaison AMode);
  void LierSet(std::string_view APathProp, TypeSetOfByte& AVal, int32_t ATaille, TypeSensLiaison AMode);
  void LierBlob(std::string_view APathProp, TStream& AStream, TypeSensLiaison AMode);

  bool ProprieteExiste(std::string_view APathProp) const;
  bool Supprimer(std::string_view APathProp, bool ASupprimerPropsVide);
  // Removes the entry without freeing its sub-tree, which the caller now owns; none when absent.
  std::unique_ptr<TProprietes> DetacherSousPropriete(std::string_view APathProp);
  void GetPropNumero(int32_t ANumero, std::string& ANom, TypeValeurProp& AValeur) const;
  std::unique_ptr<TProprietes> CreerCopie() const;
  // Every leaf of this tree that ASource also has takes ASource's value; APurgerSource removes it there.
  void Update(TProprietes& ASource, bool APurgerSource);
  TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(this); }
  std::vector<TypeCoupleEnumere> Feuilles() const;

 private:
  struct TEntree {
    std::string Nom;
    std::unique_ptr<TValeurProp> Valeur;
  };
  // Position of the name, or -(insertion point + 1).
  int32_t Chercher(std::string_view ANom) const;
  // The node at the path, null when a step is missing; raises on a misplaced separator or a step that is
  // not a sub-tree.
  const TValeurProp* ChercherPropriete(std::string_view APathProp) const;
  // The sub-tree that holds the last step (none when an inner step is missing or not a sub-tree) and the name.
  TProprietes* ConteneurDe(std::string_view APathProp, std::string& ANom);
  static std::unique_ptr<TValeurProp> Noeud(const TypeValeurProp& AVal);

  std::vector<TEntree> FProps;
};

}  // namespace korvo
