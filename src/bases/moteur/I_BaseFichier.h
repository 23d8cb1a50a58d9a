// IBaseFichier: what the base file, its formatters, its commands, its compaction and its skeleton need of the stored
// base they serve (implemented by TNetBase); and the states of a stored base, which they read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "bases/moteur/FichierReseau.h"
#include "serialisation/Resultat.h"

namespace korvo {

class TCustomNetDonnee;
class TFichierNetBase;
class TListeNetFormatterClass;
class TNetFormatter;
class IContexteSerialisation;

// States of a base: state n is bit n of its state set (EtatBit). Entering a state counts, leaving it uncounts; the
// bit stays while the count is above 0.
enum TypeEtatNetBase : uint8_t {
  ENB_SansCommandes0 = 0,  // with 1: changes record no command
  ENB_SansCommandes1 = 1,
  ENB_FichierVerrouille = 2,       // 0x4: file held locked for writing
  ENB_Chargee = 3,                 // loaded and usable
  ENB_EnteteSeule = 5,             // header only
  ENB_FichiersExternes = 9,        // 0x200
  ENB_LectureSeuleANotifier = 10,  // 0x400
  ENB_LectureDepuisFlux = 11,      // 0x800: reading from a stream / re-reading
  ENB_CreationPermise = 12,        // 0x1000
  ENB_SauvegardeComparaison = 13,  // 0x2000
  ENB_ParametreLocal = 15,         // 0x8000
  ENB_NonServie = 16,              // 0x10000
  ENB_EcritureDansCible = 18       // 0x40000
};
constexpr uint32_t EtatBit(TypeEtatNetBase etat) { return 1u << etat; }

class IBaseFichier {
 public:
  // ---- The file and its formats ----
  virtual TFichierNetBase* GetFichier() const = 0;
  virtual std::string GetChemin() const = 0;
  virtual std::string GetNomFichier() const = 0;
  virtual TypeModeOuvertureFichier GetModeOuverture() const = 0;
  virtual TListeNetFormatterClass& ListeFormatterClass() = 0;
  // The formatter of the reading or writing in progress (nil outside one).
  virtual void SetFormatterCourant(TNetFormatter* formateur) = 0;
  virtual void SetGenreFormatFichier(int32_t genre) = 0;
  // The context through which the objects read or written find the base.
  virtual IContexteSerialisation* ContexteDuFichier() = 0;

  // ---- Headers: versions, identity, flags ----
  // The version of the base being read, else the program's.
  virtual TypeVersion GetVersion() const = 0;
  virtual const TypeVersion& GetVersionProgramme() const = 0;
  virtual void SetVersionLue(TypeVersion version) = 0;
  // Called once the version of the file being read is known, while reading from a stream.
  virtual void ApresLectureVersion() = 0;
  virtual std::string GetIdentifiantBase() const = 0;
  virtual void SetIdentifiantBase(std::string identifiant) = 0;
  virtual int32_t GetFlags() const = 0;
  virtual void SetFlags(int32_t flags) = 0;

  // ---- Blocks, states, writing ----
  // The name is translated by the current formatter for the version read.
  virtual TCustomNetDonnee* GetNetDonneeParNom(std::string_view nom) = 0;
  virtual bool EstDansEtat(TypeEtatNetBase etat) const = 0;
  // Writes the whole base into its file.
  [[nodiscard]] virtual TRef<IResultat> Ecrire() = 0;
  // The image of the base that is served.
  virtual std::vector<uint8_t> ImageServie() = 0;

 protected:
  ~IBaseFichier() = default;
};

}  // namespace korvo
