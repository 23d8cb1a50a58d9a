// The console's file journals: TJournalHttpCommun (one file per day or month, named prefix + date), the XML journal
// of answered requests (TJournalHttpEvenements, kept well formed after every entry), the raw request/response trace
// (TTraceHttpCommun), the network-library trace (TTraceHttpICS) and the simple periodic text journal
// (TJournalHttpPeriodiqueSimple). Every write appends; a write that fails leaves the file as it was. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Journaux/I_FournisseurLogStatistiques.h"
#include "http/CustomJournal.h"
#include "http/I_ConnexionHttp.h"
#include "http/I_JournalHttp.h"

namespace korvo {

// The clock of the journals' dates and time stamps (Maintenant by default; tests set their own).
using THorlogeJournal = std::function<TDateTime()>;

// "yyyy-mm-dd" (daily) or "yyyy-mm" (monthly).
std::string TexteDateJournal(TDateTime aDate, bool aQuotidien);
// True for a text of the form "yyyy-mm-dd" or "yyyy-mm" with a real month (and day).
bool EstTexteDateJournal(std::string_view aTexte);
// The text as an XML attribute value: & < > " escaped, control characters as character references (those XML 1.0
// cannot carry as "?"), invalid UTF-8 bytes as "?".
std::string EncoderValeurAttributXml(std::string_view aTexte);

class TJournalHttpCommun : public TCustomJournal, public virtual IJournalHttp {
  KORVO_CLASSE(TJournalHttpCommun, TCustomJournal)
  KORVO_INTERFACES(TCustomJournal, IJournalHttp)
 public:
  // ACheminModele: folder + extension ("<journaux>/Console/Traces/.txt"). The journal starts inactive.
  TJournalHttpCommun(std::string ANom, std::string APrefixeFichier, bool AAdministrable, int32_t ATailleMaxMo,
                     bool AQuotidien, std::string ACheminModele);

  bool GetActif() override { return TCustomJournal::GetActif(); }
  void SetActif(bool aActif) override { TCustomJournal::SetActif(aActif); }
  std::string GetTypeMIME() override;
  // The file of today (of this month for a monthly journal).
  std::string GetNomFichierCourant() override;
  // The file of the date text (prefix + date), confined to the journal's folder like GetCheminFichier.
  std::string CheminFichierDate(TDateTime aDate);

  void DefinirHorloge(THorlogeJournal aHorloge) { FHorloge = std::move(aHorloge); }
  TDateTime Maintenant() const { return FHorloge ? FHorloge() : korvo::Maintenant(); }
  const std::string& PrefixeFichier() const { return FPrefixeFichier; }
  bool Quotidien() const { return FQuotidien; }

 protected:
  // Written after every entry, the previous footer first overwritten; empty here.
  virtual std::string GetPiedFichier();
  // The entry (and the footer) appended; errors swallowed, the file then left as it was.
  void EcrireEntree(const std::string& aTexte) override;

 private:
  std::string FPrefixeFichier;
  bool FQuotidien;
  THorlogeJournal FHorloge;
};

// An XML document per file: the header at its top, the root's closing tag after the last entry.
class TJournalHttp : public TJournalHttpCommun {
  KORVO_CLASSE(TJournalHttp, TJournalHttpCommun)
 public:
  TJournalHttp(std::string ANom, std::string APrefixeFichier, bool AAdministrable, int32_t ATailleMaxMo,
               bool AQuotidien, std::string ACheminModele);
  std::string GetTypeMIME() override;

 protected:
  std::string GetEnteteFichier() override;
  std::string GetPiedFichier() override;

 private:
  std::string FEntete;
  std::string FPied;
};

// One "<E .../>" element per answered request.
class TJournalHttpEvenements : public TJournalHttp {
  KORVO_CLASSE(TJournalHttpEvenements, TJournalHttp)
 public:
  using TJournalHttp::TJournalHttp;
  bool EstConcernePar(TEvenementHttp* aEvenement) override;
  // Writes the entry of a reply, then resets the exchange's tracking record.
  void EnregistrerEvenement(TEvenementHttp* aEvenement) override;
  // The entry of the reply's exchange, without touching its tracking record.
  std::string EntreeReponse(IConnexionHttp* aConnexion);
};

class TJournalHttpEvenementsStats : public TJournalHttpEvenements, public virtual IFournisseurLogStatistiques {
  KORVO_CLASSE(TJournalHttpEvenementsStats, TJournalHttpEvenements)
  KORVO_INTERFACES(TJournalHttpEvenements, IFournisseurLogStatistiques)
 public:
  using TJournalHttpEvenements::TJournalHttpEvenements;
  // The file of now - 1 day.
  std::string GetFichierLogHier() override;
  std::string GetNomRepertoire() override { return FNomRepertoireStats; }
  void SetNomRepertoire(std::string aNom) { FNomRepertoireStats = std::move(aNom); }

 private:
  std::string FNomRepertoireStats;
};

// The raw trace of requests and replies, nothing for the routing URL "Trace".
class TTraceHttpCommun : public TJournalHttpCommun {
  KORVO_CLASSE(TTraceHttpCommun, TJournalHttpCommun)
 public:
  using TJournalHttpCommun::TJournalHttpCommun;
  bool EstConcernePar(TEvenementHttp* aEvenement) override;
  void EnregistrerEvenement(TEvenementHttp* aEvenement) override;
};

// One line per message of the network library.
class TTraceHttpICS : public TJournalHttpCommun {
  KORVO_CLASSE(TTraceHttpICS, TJournalHttpCommun)
 public:
  using TJournalHttpCommun::TJournalHttpCommun;
  bool EstConcernePar(TEvenementHttp* aEvenement) override;
  void EnregistrerEvenement(TEvenementHttp* aEvenement) override;
};

// A text journal written line by line (Tracer), optionally time-stamped and indented, noting when it is switched.
class TJournalHttpPeriodiqueSimple : public TCustomJournal {
  KORVO_CLASSE(TJournalHttpPeriodiqueSimple, TCustomJournal)
 public:
  TJournalHttpPeriodiqueSimple(std::string ANom, bool AAdministrable, int32_t ATailleMaxMo, bool ANoterActivation,
                               bool AHorodater, bool AQuotidien, std::string ACheminModele);

  // With ANoterActivation, a real change writes "Trace activée" or "Trace désactivée".
  void SetActif(bool aActif) override;
  std::string GetTypeMIME() override;
  std::string GetNomFichierCourant() override;
  std::string CheminFichierDate(TDateTime aDate);

  int32_t Indentation() const { return FIndentation; }
  void SetIndentation(int32_t aIndentation) { FIndentation = aIndentation < 0 ? 0 : aIndentation; }
  void DefinirHorloge(THorlogeJournal aHorloge) { FHorloge = std::move(aHorloge); }
  TDateTime Maintenant() const { return FHorloge ? FHorloge() : korvo::Maintenant(); }

 protected:
  void EcrireEntree(const std::string& aTexte) override;

 private:
  bool FNoterActivation;
  bool FHorodater;
  bool FQuotidien;
  int32_t FIndentation = 0;
  THorlogeJournal FHorloge;
};

class TJournalHttpPeriodiqueSimpleStats : public TJournalHttpPeriodiqueSimple,
                                          public virtual IFournisseurLogStatistiques {
  KORVO_CLASSE(TJournalHttpPeriodiqueSimpleStats, TJournalHttpPeriodiqueSimple)
  KORVO_INTERFACES(TJournalHttpPeriodiqueSimple, IFournisseurLogStatistiques)
 public:
  using TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple;
  std::string GetFichierLogHier() override;
  std::string GetNomRepertoire() override { return FNomRepertoireStats; }
  void SetNomRepertoire(std::string aNom) { FNomRepertoireStats = std::move(aNom); }

 private:
  std::string FNomRepertoireStats;
};

}  // namespace korvo
