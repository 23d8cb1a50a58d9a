// TObjetAffichage and TCollectionAffichage: the navigation tree of the server window (work groups, tabs,
// displays): objects with an identifier, three captions from resource strings, visible and active flags,
// an optional child collection, and handlers that decide visibility at each refresh and follow selections.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Methode.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(ObjetAffichage, IdentifiantInvalide, "Identifiant d'affichage invalide : %s");

class TObjetAffichage;
class TCollectionAffichage;

enum TypeChangementUpdateCollectionAffichage : uint8_t {
  CUCA_Structure = 0,  // a visibility or activity changed
  CUCA_Libelles = 1,   // a caption changed
};
// A set of changes: bit n for the change of ordinal n.
struct TypeChangementsUpdateCollectionAffichage {
  uint8_t Bits = 0;
  bool Contient(TypeChangementUpdateCollectionAffichage c) const { return (Bits >> c) & 1; }
  void Inclure(TypeChangementUpdateCollectionAffichage c) { Bits = static_cast<uint8_t>(Bits | (1u << c)); }
  bool EstVide() const { return Bits == 0; }
  TypeChangementsUpdateCollectionAffichage& operator+=(TypeChangementsUpdateCollectionAffichage a) {
    Bits = static_cast<uint8_t>(Bits | a.Bits);
    return *this;
  }
  friend bool operator==(TypeChangementsUpdateCollectionAffichage, TypeChangementsUpdateCollectionAffichage) = default;
};

// The state an update handler decides: visible (true on entry), active (the current value on entry), and a
// forced change (false on entry).
struct TypeEtatObjetAffichage {
  bool Visible = true;
  bool Actif = true;
  bool ChangementForce = false;
};

using TEvenementUpdateObjetAffichage = void(TObjet* AContexte, TObjetAffichage* AObjet, TypeEtatObjetAffichage& AEtat);
using TEvenementSelectionObjetAffichage = void(TObjetAffichage* AObjet, intptr_t AValeur, bool AEstObjetDemande);
using TEvenementAvantSelectionObjetAffichage = void(TObjetAffichage* AObjet, intptr_t AValeur, bool& AAccepter);
using TEvenementDeselectionObjetAffichage = void(TObjetAffichage* AObjet, intptr_t AValeur);

// An ordered list of display objects, which it owns, with one current object.
class TCollectionAffichage : public TObjet {
  KORVO_CLASSE(TCollectionAffichage, TObjet)
 public:
  // The owner: the parent display object, or another owner such as a form.
  explicit TCollectionAffichage(TObjet* AOwner);
  ~TCollectionAffichage() override;
  TCollectionAffichage(const TCollectionAffichage&) = delete;
  TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

  // -1 when an object of the same identifier (case ignored) is there; otherwise its position.
  int32_t Ajouter(TObjetAffichage* AObjetAffichage);
  int32_t Inserer(TObjetAffichage* AObjetAffichage, int32_t AIndex);
  // Takes the object out without freeing it; answers the new count.
  int32_t Supprimer(TObjetAffichage* AObjetAffichage);

  TObjetAffichage* GetItemFromIndex(int32_t AIndex) const;
  TObjetAffichage* GetItemFromID(std::string_view AID) const;
  int32_t IndexOf(const TObjetAffichage* AObjetAffichage) const;
  int32_t Nombre() const { return static_cast<int32_t>(FList.size()); }
  int32_t NombreVisibles() const;

  TObjetAffichage* GetObjetAffichageCourant() const { return FObjetAffichageCourant; }
  // Only stores the reference: no query, no notification (activation goes through Selectionner).
  void SetObjetAffichageCourant(TObjetAffichage* AObjetAffichage) { FObjetAffichageCourant = AObjetAffichage; }
  TObjet* GetOwner() const { return FOwner; }

  static std::string FabriqueAdresse(std::string_view AAdresse, std::string_view AID);
  // The non-empty parts between the "." of an address.
  static std::vector<std::string> SplitAdresse(std::string_view AAdresse);
  static bool IDValide(std::string_view AID);

  // Runs the update handlers of the tree and answers what changed.
  void Update(TObjet* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements);

 private:
  friend class TObjetAffichage;
  TObjetAffichage* FObjetAffichageCourant = nullptr;
  std::vector<TObjetAffichage*> FList;
  TObjet* FOwner;
};

class TObjetAffichage : public TObjetInterfacable {
  KORVO_CLASSE(TObjetAffichage, TObjetInterfacable)
 public:
  // EArgumentException when the identifier holds a ".".
  explicit TObjetAffichage(std::string AIdent);
  // Also added to the collection (which then owns it) unless refused there.
  TObjetAffichage(TCollectionAffichage* ACollection, std::string AIdent);
  ~TObjetAffichage() override;

  // The operation each kind of display provides.
  virtual void Afficher() = 0;
  virtual TColor GetCouleurFond();       // the system's button face
  virtual TColor GetCouleurSelection();  // the system's highlight
  virtual int32_t GetIndexImage() { return 0; }
  virtual int32_t GetIndexImageSelection() { return 0; }

  const std::string& GetIdent() const { return FIdent; }
  TCollectionAffichage* GetCollection() const { return FCollectionParente; }
  TCollectionAffichage* GetCollectionFils() const { return FCollectionFils.get(); }

  // Stores the references and loads each given one into its caption (none leaves the caption).
  void SetLibelles(const TChaineRessource* ALibelle1, const TChaineRessource* ALibelle2,
                   const TChaineRessource* ALibelle3);
  // Captions 0 to 2.
  const std::string& GetLibelle(int32_t ANumero) const;
  void SetLibelle(int32_t ANumero, std::string ATexte);

  bool GetVisible() const { return FVisible; }
  bool GetActif() const { return FActif; }

  int32_t GetPosition() const;
  int32_t GetPositionVisible() const;
  bool EstCourant() const;
  // Visible and active, and so is every ancestor.
  bool EstSelectionnable() const;
  TObjetAffichage* GetObjetParent() const;
  TObjetAffichage* GetObjetRacine();
  TObjetAffichage* GetObjetPremierNiveau();

  bool Selectionner(bool AAvecParents, intptr_t AValeur);
  void Deselectionner(intptr_t AValeur);
  TObjetAffichage* GetSuivantSelectionnable(bool AMemeNiveau);

  TMethode<TEvenementUpdateObjetAffichage> SurUpdate;
  TMethode<TEvenementSelectionObjetAffichage> SurSelection;
  TMethode<TEvenementAvantSelectionObjetAffichage> SurAvantSelection;
  TMethode<TEvenementDeselectionObjetAffichage> SurDeselection;

 protected:
  // Subclasses that hold children create their collection.
  TCollectionAffichage* CreerCollectionFils();
  // The same with a collection of the subclass's kind (owned from then on); kept only when there is none yet.
  TCollectionAffichage* CreerCollectionFils(std::unique_ptr<TCollectionAffichage> ACollection);

 private:
  friend class TCollectionAffichage;
  friend class TSetupObjetAffichage;
  TObjetAffichage* PremierAutreSelectionnable() const;

  TCollectionAffichage* FCollectionParente = nullptr;
  std::string FIdent;
  std::string FLibelles[3];
  const TChaineRessource* FRessources[3] = {nullptr, nullptr, nullptr};
  bool FVisible = true;
  bool FActif = true;
  std::unique_ptr<TCollectionAffichage> FCollectionFils;
};

// Sets the flags directly, without events.
class TSetupObjetAffichage : public TClasseNonInstanciable {
 public:
  static void SetActif(TObjetAffichage* AObjetAffichage, bool AActif) { AObjetAffichage->FActif = AActif; }
  static void SetVisible(TObjetAffichage* AObjetAffichage, bool AVisible) { AObjetAffichage->FVisible = AVisible; }
};

}  // namespace korvo
