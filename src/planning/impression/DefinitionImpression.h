// The print definition: the settings trees of the print and export windows under their property keys, the register
// of print windows by display address, the common print options and whether a printer is installed. One instance is
// registered by the data server under IDefinitionImpression; callers reach it through GetDefinitionImpression. The
// printer list is a contract the Qt library fills (without it: no printer). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/SMTP/EmailOptionsCommun.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TProprietes;

KORVO_RS(DefinitionImpression, AucuneImprimante, "Aucune imprimante n'est disponible");
KORVO_RS(DefinitionImpression, ImpressionImpossible, "Impression impossible !");

// The key that names no settings.
inline constexpr const char* kImpAucunePropriete = "ImpAucunePropriete";
// The keys of the automatic calendar exports the server declares at start-up.
inline constexpr const char* kClesAutoIcal[] = {"ImpEnseignantAutoIcal", "ImpDiplomeAutoIcal", "ImpGroupeAutoICal",
                                                "ImpEtudiantAutoIcal", "ImpSalleAutoIcal"};

// The printers of the system; empty while no lister is installed (a headless program).
std::vector<std::string> ListerImprimantes();
// Nil removes the lister.
void SetListeurImprimantes(std::function<std::vector<std::string>()> AListeur);

class TOptionsImpressionCommun : public TObjet {
  KORVO_CLASSE(TOptionsImpressionCommun, TObjet)
 public:
  TOptionsImpressionCommun();
  // A key absent leaves its field; "OptionsEmail" goes to the mail options.
  virtual void LireOptions(const TProprietes& AProprietes);
  // Every key, "OptionsEmail" as a new sub-tree the mail options fill.
  virtual void EcrireOptions(TProprietes& AProprietes) const;

  TOptionsEmailCommun& OptionsEmail() { return FOptionsEmailCommun; }
  // "PDF" and "ICAL" in the user's data folder by default.
  std::string RepertoirePDF;
  bool PublipostageAvecEtiquettes = false;
  std::string RepertoireICAL;
  uint32_t NumeroEnteteRemplace = 0;
  std::string ObjetMailPublipostage;

 private:
  TOptionsEmailCommun FOptionsEmailCommun;
};

// A declared print window: its class name (the windows' factory knows it), the parts of its address, its key.
class TDefFormImpression {
 public:
  TDefFormImpression(std::string AInstanceClass, std::vector<std::string> AIDs, std::string AClePropriete)
      : InstanceClass(std::move(AInstanceClass)), IDs(std::move(AIDs)), ClePropriete(std::move(AClePropriete)) {}
  // One part equals AId exactly.
  bool EstDansIDs(const std::string& AId) const;

  std::string InstanceClass;
  std::vector<std::string> IDs;
  std::string ClePropriete;
  int32_t OrdEnumereListe = -1;
};

class IDefinitionImpression : public virtual IInterface {
  KORVO_INTERFACE(IDefinitionImpression, "{21DC3C27-800B-4C83-B8F7-6B8CA58AEEC0}")
 public:
  // The parts trimmed, joined by "."; one part alone trimmed.
  virtual std::string FabriquerAdresse(const std::vector<std::string>& AParts) = 0;
  // The non-empty trimmed pieces between the ".", in order.
  virtual std::vector<std::string> DecomposerAdresse(const std::string& AAdresse) = 0;
  virtual bool Reserve1() = 0;
  virtual bool Reserve2() = 0;
  virtual int32_t Reserve3() = 0;
  // False for an empty key, "ImpAucunePropriete" and a key already declared (case ignored).
  virtual bool DeclarerProprietes(const std::string& AClePropriete) = 0;
  // False without a printer (the user told) or for an address not declared.
  virtual bool OuvrirFormImpression(const std::vector<std::string>& AParts, int32_t AParametre) = 0;
  virtual int32_t Reserve4() = 0;
  // New common options; every settings tree freed, the keys kept.
  virtual void ReinitialiserDefinition() = 0;
  virtual int32_t Reserve5() = 0;
  virtual int32_t Reserve6() = 0;
  // The tree of a declared key, created empty at its first use and owned by the definition; nil for
  // "ImpAucunePropriete" (exact), a key never declared and the empty key.
  virtual TProprietes* GetProprietes(const std::string& AClePropriete) = 0;
  // What the empty key gives: a new tree owned by the caller with a copy of every tree made so far, under its key.
  virtual std::unique_ptr<TProprietes> CopierProprietes() = 0;
  virtual int32_t Reserve7() = 0;
  virtual int32_t Reserve8() = 0;
  virtual void DeclarerFormImpression(const std::string& AInstanceClass, const std::vector<std::string>& AParts,
                                      const std::string& AClePropriete) = 0;
  virtual void DeclarerFormImpressionListe(const std::string& AInstanceClass, const std::vector<std::string>& AParts,
                                           int32_t AOrdEnumereListe, const std::string& AClePropriete) = 0;
  virtual void DeclarerAdresse(const std::vector<std::string>& AParts) = 0;
  virtual int32_t Reserve9() = 0;
  // True when the system lists a printer; otherwise "Aucune imprimante n'est disponible" is shown, false.
  virtual bool ImprimanteDisponible() = 0;
  virtual TOptionsImpressionCommun& GetOptionsCommunes() = 0;
};
KORVO_ACCESSEUR_EXTENSION(GetDefinitionImpression, IDefinitionImpression)

class TDefinitionImpression : public TObjetInterfacable, public virtual IDefinitionImpression {
  KORVO_CLASSE(TDefinitionImpression, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDefinitionImpression)
 public:
  TDefinitionImpression();
  ~TDefinitionImpression() override;

  std::string FabriquerAdresse(const std::vector<std::string>& AParts) override;
  std::vector<std::string> DecomposerAdresse(const std::string& AAdresse) override;
  bool Reserve1() override { return false; }
  bool Reserve2() override { return false; }
  int32_t Reserve3() override { return 0; }
  bool DeclarerProprietes(const std::string& AClePropriete) override;
  bool OuvrirFormImpression(const std::vector<std::string>& AParts, int32_t AParametre) override;
  int32_t Reserve4() override { return 0; }
  void ReinitialiserDefinition() override;
  int32_t Reserve5() override { return 0; }
  int32_t Reserve6() override { return 0; }
  TProprietes* GetProprietes(const std::string& AClePropriete) override;
  std::unique_ptr<TProprietes> CopierProprietes() override;
  int32_t Reserve7() override { return 0; }
  int32_t Reserve8() override { return 0; }
  void DeclarerFormImpression(const std::string& AInstanceClass, const std::vector<std::string>& AParts,
                              const std::string& AClePropriete) override;
  void DeclarerFormImpressionListe(const std::string& AInstanceClass, const std::vector<std::string>& AParts,
                                   int32_t AOrdEnumereListe, const std::string& AClePropriete) override;
  void DeclarerAdresse(const std::vector<std::string>& AParts) override;
  int32_t Reserve9() override { return 0; }
  bool ImprimanteDisponible() override;
  TOptionsImpressionCommun& GetOptionsCommunes() override { return *FOptionsCommunes; }

  // The declaration at the address (case ignored); nil when none.
  const TDefFormImpression* GetDefFormImpression(const std::string& AAdresse) const;
  // Shows the window declared at the address through the window factory (installed by the Qt library); 0 when
  // there is no printer, no declaration or no factory, else the factory's answer.
  virtual int32_t AfficherFormImpression(const std::string& AAdresse, int32_t AParametre);
  // The window factory: the declaration, its address parts, its settings tree, its key and the parameter.
  using TAfficheurForm = std::function<int32_t(const TDefFormImpression&, const std::vector<std::string>&, TProprietes*,
                                               const std::string&, int32_t)>;
  void SetAfficheurForm(TAfficheurForm AAfficheur) { FAfficheurForm = std::move(AAfficheur); }

 protected:
  virtual void InitialiserDefinition() {}
  virtual std::unique_ptr<TOptionsImpressionCommun> CreerOptionsCommunes();

 private:
  struct TCleProprietes {
    std::string Cle;
    std::unique_ptr<TProprietes> Arbre;
  };
  TCleProprietes* Chercher(const std::string& ACle);

  std::vector<TCleProprietes> FProprietes;
  std::unique_ptr<TOptionsImpressionCommun> FOptionsCommunes;
  std::vector<std::pair<std::string, std::unique_ptr<TDefFormImpression>>> FForms;
  std::vector<std::string> FAdresses;
  TAfficheurForm FAfficheurForm;
};

// Registers a new definition in the extension registry and declares the automatic calendar keys.
TRef<TDefinitionImpression> EnregistrerDefinitionImpression();

}  // namespace korvo
