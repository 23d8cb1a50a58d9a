// The workers of the displayed-base manager, each behind its interface (save, save-as, copies, backup copies, closing,
// reading, creation, creation parameters), the file-management front end they show things through, and
// IInstanciateurGestionNetBaseAffichee, which assembles a manager for a rank. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"

namespace korvo {

class TNetBase;
class TGestionnaireNetBaseAffichee;

// Sets the parameters of a base being created.
class IParametrageCreationBase : public virtual IInterface {
  KORVO_INTERFACE(IParametrageCreationBase, "{5A9C2E70-3D1B-4F48-97E6-B0C4D8A21F3E}")
 public:
  virtual void ParametrerBase(TNetBase* base) = 0;

 protected:
  ~IParametrageCreationBase() = default;
};

// Options of a reading.
using TypeOptionLireBase = uint8_t;
inline constexpr TypeOptionLireBase OLB_Silencieux = 1u << 0;                  // no message shown
inline constexpr TypeOptionLireBase OLB_LectureSeule = 1u << 1;                // opened read-only
inline constexpr TypeOptionLireBase OLB_NePasEnregistrerSous = 1u << 2;        // never saved in the current format
inline constexpr TypeOptionLireBase OLB_ForcerEnregistrerSousForce = 1u << 3;  // that save-as asks nothing

// A file dialog: the name proposed (the answer on return), its filter, title, first folder and default extension.
// `NomDonne` says that the name is the caller's own target rather than a proposal.
struct TypeDialogueFichier {
  std::string Nom;
  std::string Filtre;
  std::string Titre;
  std::string DossierInitial;
  std::string ExtensionParDefaut;
  bool NomDonne = false;
};

// The file-management front end: progress, messages and file dialogs of the displayed-base operations.
class IIHMGestionFichier : public virtual IInterface {
  KORVO_INTERFACE(IIHMGestionFichier, "{0E7B3C58-94A1-4D26-8F3E-C15A27B09D64}")
 public:
  // A progress display for a long operation; nil when the front end shows none.
  virtual TRef<IProgression> CreerProgression(const std::string& texte, uint32_t options) = 0;
  // Shows an exception; answers whether it was shown.
  virtual bool TraiterException(const std::exception& e) = 0;
  virtual void AfficherErreur(const std::string& message, const std::string& titre) = 0;
  // The open and save dialogs: true with the file chosen in `dialogue.Nom`, false when cancelled.
  virtual bool ChoisirFichier(TypeDialogueFichier& dialogue) = 0;
  virtual bool ChoisirFichierPourSauvegarde(TypeDialogueFichier& dialogue) = 0;

 protected:
  ~IIHMGestionFichier() = default;
};

// Each worker receives the stored base of the displayed rank first.
class IEnregistrerBase : public virtual IInterface {
  KORVO_INTERFACE(IEnregistrerBase, "{6D1F0A92-3B47-4C85-A2E9-7F40B83C1D52}")
 public:
  virtual bool Enregistrer(TNetBase* base, IProgression* progression) = 0;

 protected:
  ~IEnregistrerBase() = default;
};

class IEnregistrerSous : public virtual IInterface {
  KORVO_INTERFACE(IEnregistrerSous, "{B84E2D17-5C09-4A6B-9E31-0D7A64F2C8B5}")
 public:
  virtual bool EnregistrerSous(TNetBase* base, const std::string& titre, bool forcer, const std::string& cible,
                               IProgression* progression, const std::string& dossierInitial) = 0;

 protected:
  ~IEnregistrerSous() = default;
};

class ICreerCopieBase : public virtual IInterface {
  KORVO_INTERFACE(ICreerCopieBase, "{3A9C6E41-D8F2-4B07-8163-E5B29D0F7A1C}")
 public:
  // Asks for the copy's name, starting in `dossier`; on success `dossier` becomes the copy's folder.
  virtual bool CreerCopieAvecDialogue(TNetBase* base, std::string& dossier) = 0;
  virtual bool CreerCopie(TNetBase* base, const std::string& chemin, std::string& erreur) = 0;

 protected:
  ~ICreerCopieBase() = default;
};

class ICreerCopieDeSauvegardeNetBase : public virtual IInterface {
  KORVO_INTERFACE(ICreerCopieDeSauvegardeNetBase, "{C25D8B03-7E96-41FA-B4C0-296E1F83A57D}")
 public:
  // Moves a file about to be replaced (and its companions) aside under a backup name.
  virtual bool CreerCopieDeSauvegarde(const std::string& chemin, const TypeVersion& versionApplication) = 0;
  // The backup name CreerCopieDeSauvegarde would move the file to now (read before the move: it depends on the
  // file's version).
  virtual std::string NomCopieDeSauvegarde(const std::string& chemin, const TypeVersion& versionApplication) const = 0;

 protected:
  ~ICreerCopieDeSauvegardeNetBase() = default;
};

class IGestionFermetureBase : public virtual IInterface {
  KORVO_INTERFACE(IGestionFermetureBase, "{E1740F5C-2A83-49D6-B5E8-83C06D9A2F14}")
 public:
  // True when the base may be closed (nothing unsaved, or saved).
  virtual bool ConfirmerFermeture(TNetBase* base, bool quitter) = 0;
  virtual bool Fermer(TNetBase* base, bool parametresUtilisateurs) = 0;

 protected:
  ~IGestionFermetureBase() = default;
};

class ILireBase : public virtual IInterface {
  KORVO_INTERFACE(ILireBase, "{7F3B9A26-0C54-4E81-9D17-A4E6C2B5083F}")
 public:
  // EExceptionAbandonPourRecuperationBackup passes through to the manager, which reads the backup file it names.
  virtual bool Lire(TNetBase* base, const std::string& chemin, TypeOptionLireBase options,
                    const std::string& nomEnregistrerSous, IProgression* progression) = 0;

 protected:
  ~ILireBase() = default;
};

class ICreerBase : public virtual IInterface {
  KORVO_INTERFACE(ICreerBase, "{94A6E0D8-5B1F-4723-8C9A-1E07F3D65B2C}")
 public:
  // `cheminOuDossier`: the new base's file, or the folder its dialog starts in.
  virtual bool Creer(TNetBase* base, IParametrageCreationBase* parametres, IProgression* progression,
                     const std::string& cheminOuDossier) = 0;

 protected:
  ~ICreerBase() = default;
};

// Creation parameters: a new object, and its edition (false when cancelled).
class IGestionParametresCreationBase : public virtual IInterface {
  KORVO_INTERFACE(IGestionParametresCreationBase, "{2B58D7E3-F061-4C9A-A3D4-67E1B09C5F82}")
 public:
  virtual TRef<IInterface> CreerParametres() = 0;
  virtual bool EditerParametres(IInterface* parametres) = 0;

 protected:
  ~IGestionParametresCreationBase() = default;
};

// Assembles a displayed-base manager for a rank, with the given front end or the instanciator's own.
class IInstanciateurGestionNetBaseAffichee : public virtual IInterface {
  KORVO_INTERFACE(IInstanciateurGestionNetBaseAffichee, "{D6092E4B-81C3-4F5A-B7E2-3C9F05A1D846}")
 public:
  virtual std::unique_ptr<TGestionnaireNetBaseAffichee> CreerGestionnaire(int32_t rang,
                                                                          IIHMGestionFichier* ihm = nullptr) = 0;

 protected:
  ~IInstanciateurGestionNetBaseAffichee() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetInstanciateurGestionNetBaseAffichee, IInstanciateurGestionNetBaseAffichee)

}  // namespace korvo
