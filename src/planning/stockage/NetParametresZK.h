// The stored parameter blocks of a planning base: TNetParametresBaseZK (a block bound to the planning base, name
// then content, no canary of its own) and the blocks with a byte form of their own ("TPS", "LIBH", "LIBS", "SIT",
// "STPR", "INDISPO", "ModifTraduction", "PROPRIETES", "Notation", and the backup blocks "PRMSAUV"/"PRMSAUVMONO"
// with their older form). The other blocks keep the element form of their record. Each reads according to the
// version of the base being read and converts its places while the base changes its time grid. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bases/ConvertisseursNet.h"
#include "bases/NetParametresBase.h"
#include "planning/schema/TableCP_Entete.h"
#include "planning/schema/Type_LibelleHeure.h"

namespace korvo {

class TBaseXiZK;
class TGestionConversionGrilleHoraire;
class IStockageEntete;

KORVO_RS(NetParametresZK, LongueurLibelle, "Libellé horaire de longueur %d (6 caractères au plus)");
KORVO_RS(NetParametresZK, NombrePlaces, "Liste de %d places illisible");
KORVO_RS(NetParametresZK, TailleLogo, "Logo de %s octets au-delà des %s octets restants");
KORVO_RS(NetParametresZK, GenreActivation, "Genre d'activation des sites %d inconnu");

// Version tests of the blocks: `version` lower than `seuil`, the version first cut (padded) to `numeros` numbers
// when `numeros` > 0; the comparison is number by number, a proper prefix being lower.
bool VersionInferieure(const TypeVersion& version, std::initializer_list<uint8_t> seuil, int32_t numeros = 0);

class TNetParametresBaseZK : public TNetParametresBase {
  KORVO_CLASSE(TNetParametresBaseZK, TNetParametresBase)
 public:
  TNetParametresBaseZK(TNetBase* base, TBaseXiZK* baseXiZK, TParametresBase* parametres, std::string nom);
  TBaseXiZK* BaseXiZK() const { return FBaseXiZK; }

 protected:
  // The version of the base being read (the program's when none is).
  TypeVersion Version() const;
  // The time-grid change in progress, nil when none.
  TGestionConversionGrilleHoraire* Conversion() const;

  TBaseXiZK* FBaseXiZK;
};

// "TPS": first date, locked weeks, automatic closing, working days, SMS date, places and hours per day. The year's
// week set is not stored: reading gives the whole year.
class TNetParametresTemps : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresTemps, TNetParametresBaseZK)
 public:
  TNetParametresTemps(TNetBase* base, TBaseXiZK* baseXiZK);
  void Ecrire(IFormatter* f) override;
  void Lire(IFormatter* f) override;
};

// One hour or sequence label as stored: the text in a raw short string of 6 units, then the four Booleans (the
// two planning Booleans missing below 10.0.0, where they copy the first two).
void EcrireLibelleHeureNet(IFormatter* f, const TypeLibelleHeure& libelle);
// The text read: empty gives "00h00", a leading blank becomes "0", then blanks are trimmed. A stored length above
// 6 raises EExceptionLectureFichier.
TypeLibelleHeure LireLibelleHeureNet(IFormatter* f, bool avantDix);

// "LIBH": the start and end labels of every place of the day.
class TNetParametresLibelleHeure : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresLibelleHeure, TNetParametresBaseZK)
 public:
  TNetParametresLibelleHeure(TNetBase* base, TBaseXiZK* baseXiZK);
  void Ecrire(IFormatter* f) override;
  void Lire(IFormatter* f) override;
};

// "LIBS": one label per hour of the day.
class TNetParametresLibelleSequence : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresLibelleSequence, TNetParametresBaseZK)
 public:
  TNetParametresLibelleSequence(TNetBase* base, TBaseXiZK* baseXiZK);
  void Ecrire(IFormatter* f) override;
  void Lire(IFormatter* f) override;
};

// "SIT": the activation kind, three pauses, the maximum changes of teachers and students.
class TNetParametresSite : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresSite, TNetParametresBaseZK)
 public:
  TNetParametresSite(TNetBase* base, TBaseXiZK* baseXiZK);
  void Ecrire(IFormatter* f) override;
  void Lire(IFormatter* f) override;
};

// "STPR": eight integers; the durations are hundredths of an hour below 11.0.0, converted to minutes.
class TNetParametresStatutProfesseur : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresStatutProfesseur, TNetParametresBaseZK)
 public:
  TNetParametresStatutProfesseur(TNetBase* base, TBaseXiZK* baseXiZK);
  void Ecrire(IFormatter* f) override;
  void Lire(IFormatter* f) override;
};

// "INDISPO": the four default place lists (teachers' unavailabilities and wishes, then the classes').
class TNetParametresIndispoParDefaut : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresIndispoParDefaut, TNetParametresBaseZK)
 public:
  TNetParametresIndispoParDefaut(TNetBase* base, TBaseXiZK* baseXiZK);
  void Ecrire(IFormatter* f) override;
  void Lire(IFormatter* f) override;
  // The step after reading (run whether the block was read or not): during a time-grid change, the four lists
  // are converted; a place that the new grid cannot hold is dropped.
  void ApresLecture();
  // The conversion of one list: a place followed by the next place is converted as a range with it, a lone place
  // alone; the result ascending, without repeats.
  static std::vector<int32_t> ConvertirPlaces(const TGestionConversionGrilleHoraire& conversion,
                                              const std::vector<int32_t>& places);
};

// "ModifTraduction": the replacement switch; below 11.0 it is followed by the translation changes (pairs of
// texts), each added to the translation-change table as it is read (a default text already changed keeps its change).
class TNetParametresModificationTraduction : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresModificationTraduction, TNetParametresBaseZK)
 public:
  TNetParametresModificationTraduction(TNetBase* base, TBaseXiZK* baseXiZK);
  void Ecrire(IFormatter* f) override;
  void Lire(IFormatter* f) override;
  const std::vector<std::pair<std::string, std::string>>& TraductionsLues() const { return FTraductionsLues; }

 private:
  void InsererTraductions();
  std::vector<std::pair<std::string, std::string>> FTraductionsLues;
};

// "Notation": the grading scale (read from 11 on).
class TNetParametresNotation : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresNotation, TNetParametresBaseZK)
 public:
  TNetParametresNotation(TNetBase* base, TBaseXiZK* baseXiZK);
  void Ecrire(IFormatter* f) override;
  void Lire(IFormatter* f) override;
};

// "PROPRIETES": date of the last write, a canary, the identity card (XML), then from 11 on the hosted switch, the
// options and the verification switch (forced on for a file below 11.0.5).
class TNetParametresProprietes : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresProprietes, TNetParametresBaseZK)
 public:
  TNetParametresProprietes(TNetBase* base, TBaseXiZK* baseXiZK);
  void Ecrire(IFormatter* f) override;
  void Lire(IFormatter* f) override;
  // The clock of the written dates (the block's and the card's); nil restores the system clock. Tests only.
  static void DefinirHorloge(TDateTime (*horloge)());
  static TDateTime Maintenant();
};

// "PRMSAUV" / "PRMSAUVMONO": the element form in the base; the older form of bases below 11 (active switch,
// folder, old frequency code, a dropped date) read by LireAncienFormat.
class TNetParametresSauvegarde : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresSauvegarde, TNetParametresBaseZK)
 public:
  TNetParametresSauvegarde(TNetBase* base, TBaseXiZK* baseXiZK, bool monoposte);
  void LireAncienFormat(IFormatter* f);
  // The backups per day of an old frequency code.
  static int32_t FrequenceDeLAncienCode(int32_t code, bool monoposte);

 private:
  bool FMonoposte;
};

inline constexpr std::string_view kConvertisseurEnteteAvant10 = "ConvertionParametreEnteteAvant10_0_0";

// The letterhead of a base below 10.0.0 moved, once the whole base is read, into the establishment's letterhead
// article (its identifier, origin and label kept), through the letterhead service when the base has one (else
// written into the table). The logo, a bitmap, becomes a JPEG of quality 90; a logo that does not convert is kept
// as it was.
class TConvertisseurParametreEnteteAvant10 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  KORVO_CLASSE(TConvertisseurParametreEnteteAvant10, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  TConvertisseurParametreEnteteAvant10(TBaseXiZK* baseXiZK, IStockageEntete* service)
      : TObjetInterfacable(true), FBaseXiZK(baseXiZK), FService(service) {}
  void MemoriserEntete(const TypeEnteteCP& entete);
  [[nodiscard]] TRef<IResultat> TraiterPostLecture() override;
  const std::optional<TypeEnteteCP>& Entete() const { return FEntete; }

 private:
  TBaseXiZK* FBaseXiZK;
  IStockageEntete* FService;
  std::optional<TypeEnteteCP> FEntete;
};

// "ETAB": the establishment letterhead of bases below 10.0.1 (logo, its size and position, five text lines and
// their fonts). Read only; bound to no record. Below 10.0.0 the block read goes to its converter, registered in the
// base's converters when the block is created; from 10.0.0 it is read and dropped. The logo length is bounded by
// the bytes left in the section.
class TNetParametresEtablissementEntete : public TNetParametresBaseZK {
  KORVO_CLASSE(TNetParametresEtablissementEntete, TNetParametresBaseZK)
 public:
  TNetParametresEtablissementEntete(TNetBase* base, TBaseXiZK* baseXiZK, IStockageEntete* service = nullptr);
  void Ecrire(IFormatter* f) override;  // never written: raises
  void Lire(IFormatter* f) override;
  // The letterhead read: every field but `Ident`, `OrigineCreation` and `Libelle`; the font names of lines 3 to
  // 5 are dropped.
  const TypeEnteteCP& EnteteLue() const { return FEntete; }

 private:
  TypeEnteteCP FEntete;
};

}  // namespace korvo
