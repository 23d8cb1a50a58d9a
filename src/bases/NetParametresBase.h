// The stored side of the parameter blocks: TNetParametresBase, the wrapper of one block in the base file (its
// name, its canary, its values) and its persistence link; TDictionnaireNetParametresBase, the wrappers by name;
// TNetDonneeParametresBase, the "PARAMBASE" data block that receives the "MP" commands.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "bases/moteur/NetDonnee.h"
#include "tables/ParametresBase.h"

namespace korvo {

class TNetBase;

inline constexpr std::string_view kNomNetDonneeParametresBase = "PARAMBASE";
// Written before the values of a block: the bytes AB CD EF FF.
inline constexpr uint32_t kCanaryParametresBase = 0xFFEFCDABu;

KORVO_RS(NetParametresBase, NomIncorrect, "Nom de paramètres de base incorrect (décalage ?)");
KORVO_RS(NetParametresBase, CanaryNonVerifie, "Canary non vérifié (décalage ?)");

// Owned by the dictionary of the "PARAMBASE" block (not freed on its last release). Unless the base is
// header-only, the block receives the wrapper as its persistence link and the base's transaction interface;
// destroying the wrapper clears both.
class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  KORVO_CLASSE(TNetParametresBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
 public:
  TNetParametresBase(TNetBase* base, TParametresBase* parametres, std::string nom, bool avecCanary = true);
  ~TNetParametresBase() override;

  const std::string& GetNom() const { return FNom; }
  TParametresBase* GetParametres() const { return FParametres; }

  // Reads the name; another name (case ignored) raises EExceptionLectureFichier.
  virtual void VerifierNom(IFormatter* formateur);
  virtual void EcrireNom(IFormatter* formateur);
  static void EcrireCanary(IFormatter* formateur);
  // Another value than the canary raises EExceptionLectureFichier.
  static void VerifierCanary(IFormatter* formateur);
  // The stored record: the name, the canary when the wrapper has one, then the block's values (TFSElements).
  // A block with a byte form of its own overrides both.
  virtual void Ecrire(IFormatter* formateur);
  virtual void Lire(IFormatter* formateur);
  TNetBase* GetNetBase() const { return FBase; }

  // ---- IPersistanceParametresBase ----
  void NotifierModification(TypeOperation operation, const TypeListeParametres& parametres, bool forcer,
                            int32_t haut) override;
  // True while the base does not broadcast (the base is then told of the local change under ENB_ParametreLocal).
  bool EstModificationLocale() override;
  bool EnSimulation() override;
  std::string NomBase() override;
  bool EnregistrementActif() override;

 private:
  TNetBase* FBase;
  TParametresBase* FParametres;
  std::string FNom;
  bool FAvecCanary;
  bool FLie = false;
};

class TDictionnaireNetParametresBase {
 public:
  // Takes the wrapper; a second wrapper of the same name is refused (freed) and false answered.
  bool AjouterNetParametresBase(TNetParametresBase* parametres);
  // Exact name; nil when none.
  TNetParametresBase* GetParametre(const std::string& nom) const;
  size_t Nombre() const { return FParametres.size(); }

 private:
  std::map<std::string, TProprio<TNetParametresBase>> FParametres;
};

// "PARAMBASE": no stored form of its own (the base's parameter section holds the blocks).
class TNetDonneeParametresBase : public TCustomNetDonnee {
  KORVO_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)
 public:
  explicit TNetDonneeParametresBase(IBaseFichier* base)
      : TCustomNetDonnee(base, std::string(kNomNetDonneeParametresBase)) {}
  // Nil is ignored.
  void AjouterNetParametresBase(TNetParametresBase* parametres) {
    if (parametres) FDictionnaire.AjouterNetParametresBase(parametres);
  }
  TDictionnaireNetParametresBase& Dictionnaire() { return FDictionnaire; }
  // An "MP" command runs its operation on the block of its name; an unknown name changes nothing.
  [[nodiscard]] TRef<IResultat> AppliquerCommande(TCommandeModification* commande) override;

 private:
  TDictionnaireNetParametresBase FDictionnaire;
};

}  // namespace korvo
