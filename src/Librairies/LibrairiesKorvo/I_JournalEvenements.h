// IJournauxEvenements: the event journals of the application (the HTML file journal and the system's event
// log), reached through the extension registry; every caller writes (category key, priority text,
// information, detail, level). The journals themselves are built with the journal unit.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TStream;
class TCategorie;

// Priority texts; the system journal maps them back to its event types.
KORVO_RS(I_JournalEvenements, PrioriteInfo, "Informations");
KORVO_RS(I_JournalEvenements, PrioriteWarning, "Avertissement");
KORVO_RS(I_JournalEvenements, PrioriteErreur, "Anomalie");
KORVO_RS(I_JournalEvenements, PrioriteSuccesSecurite, "SuccesSecurite");
KORVO_RS(I_JournalEvenements, PrioriteEchecSecurite, "EchecSecurite");

enum class TypeGenreJournalEvenement : uint8_t { GJE_HTML, GJE_Windows };

class IJournalEvenements : public virtual IInterface {
  KORVO_INTERFACE(IJournalEvenements, "{58883270-20AE-44CB-B189-D17F3626CECC}")
 public:
  virtual void EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& AInfos,
                               const std::string& ADetail, uint32_t ANiveau) = 0;
  virtual void DeclarerCategorie(const std::string& ACle, const std::string& ANom, const std::string& ADescription,
                                 int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                                 uint32_t ANiveauActivation) = 0;
  virtual void Afficher() = 0;
  // The category of that key with its new level; null for a key that is not declared.
  virtual TCategorie* SetNiveauActivation(const std::string& ACle, uint32_t ANiveau) = 0;
};

class IJournalEvenementsFichier : public virtual IJournalEvenements {
  KORVO_INTERFACE(IJournalEvenementsFichier, "{08F190CD-2043-4814-8FAE-E661B8C58FEF}")
 public:
  virtual std::string GetNomFichier() = 0;
  // Opens the file if needed; the stream belongs to the journal.
  virtual TStream* GetFluxFichier() = 0;
  virtual int32_t GetNbFichiersMax() = 0;
  virtual void SetNbFichiersMax(int32_t AValeur) = 0;
};

class IJournauxEvenements : public virtual IInterface {
  KORVO_INTERFACE(IJournauxEvenements, "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}")
 public:
  virtual void CreerJournaux() = 0;
  // To every created and active journal, HTML first.
  virtual void EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& AInfos,
                               const std::string& ADetail, uint32_t ANiveau) = 0;
  virtual void DeclarerCategorie(const std::string& ACle, const std::string& ANom, const std::string& ADescription,
                                 int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                                 uint32_t ANiveauActivation) = 0;
  virtual void SetNiveauActivation(const std::string& ACle, uint32_t ANiveau) = 0;
  virtual void SetActif(TypeGenreJournalEvenement AGenre, bool AActif) = 0;
  virtual TRef<IJournalEvenements> GetJournalEvenements(TypeGenreJournalEvenement AGenre) = 0;
  virtual std::string GetNomFichier(TypeGenreJournalEvenement AGenre) = 0;
  virtual TStream* GetFluxFichier(TypeGenreJournalEvenement AGenre) = 0;
  virtual void Afficher(TypeGenreJournalEvenement AGenre) = 0;
};

// The registered journals; nil when none (or off the main thread).
KORVO_ACCESSEUR_EXTENSION(GetJournauxEvenements, IJournauxEvenements)
inline bool GetJournauxEvenements(TRef<IJournauxEvenements>& AJournaux) {
  AJournaux = GetJournauxEvenements();
  return static_cast<bool>(AJournaux);
}

}  // namespace korvo
