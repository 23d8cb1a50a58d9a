// TNetBaseZK: the stored planning base: the stored base of a planning bound to its in-memory planning base; it
// registers the stored table of every planning table in the fixed order of the registration list (which is also
// the order of the base file's "DATA" sections), the notifications block, then the "PARAMBASE" block with the
// 20 stored parameter blocks; a rename hands the new path to the external-file table. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "bases/NetBaseTrans.h"
#include "bases/NetParametresBase.h"
#include "bases/moteur/CommandeNotification.h"
#include "planning/schema/TableCP_Entete.h"

namespace korvo {

class TBaseXiZK;
class TNetXiZK;
class IStockageEntete;

KORVO_RS(NetBaseZK, StructuresIncompatibles,
         "La base de version %s ne peut être lue avec les structures de tables préparées pour la version %s");

// One entry of the registration list: the planning table, the stored key of its "DATA" section and its
// instanciator (nil while the table's adapters are not built: no stored table, no section).
struct TInscriptionTableZK {
  std::string_view Table;
  std::string_view Cle;
  TNetXi* (*Instancier)(TNetBase* netBase);
};
inline constexpr size_t kNombreInscriptionsZK = 127;
inline constexpr size_t kNombreParametresZK = 20;

class TNetBaseZK : public TNetBaseTrans {
  KORVO_CLASSE(TNetBaseZK, TNetBaseTrans)
 public:
  // The planning base is not owned and must outlive this object. The layouts of the stored tables are chosen for
  // `versionFichier` (the version of the file about to be read), the program's version when none; a file of a
  // version that needs other layouts is refused when read. `rang`: the rank the base reports (GetRang).
  explicit TNetBaseZK(TBaseXiZK* baseXiZK, std::optional<TypeVersion> versionFichier = std::nullopt,
                      TypeVersion versionProgramme = TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), int32_t rang = 0);
  ~TNetBaseZK() override;

  static const std::array<TInscriptionTableZK, kNombreInscriptionsZK>& ListeInscription();
  // The versions (three numbers, ascending) from which a table's stored layout changes or a table starts to be
  // stored: a base reads the files of the versions between the same two of them as the version it was prepared for.
  static const std::vector<std::vector<uint8_t>>& SeuilsStructures();

  TBaseXiZK* GetBaseXiZK() const { return FBaseXiZK; }
  // The stored table of a position of the registration list (0-based), nil when none was registered.
  TNetXi* GetNetTableInscrite(size_t position) const { return FNetTables.at(position); }
  // The resource table, in whichever layout the base was registered for.
  TNetXiZK* NetRessource() const;
  TNetDonneeNotification* NetNotifications() const { return FNetNotifications; }
  TNetDonneeParametresBase* NetDonneeParametresBase() const { return FNetDonneeParametresBase; }
  // The stored parameter blocks in their order of creation.
  TNetParametresBase* GetNetParametres(size_t position) const { return FNetParametres.at(position); }

  // The block of a stored name (exact); an unknown name raises the misplaced-name error.
  TNetParametresBase* NetParametres(std::string_view nom) const;
  // The establishment letterhead of an older base's "ETAB" block, as last read (none before).
  void EnteteEtablissementLue(const TypeEnteteCP& entete) { FEnteteEtablissement = entete; }
  const std::optional<TypeEnteteCP>& EnteteEtablissement() const { return FEnteteEtablissement; }

  // The letterhead service the converters of older letterheads apply their changes through (not owned; nil: they
  // write the table).
  void SetServiceEntete(IStockageEntete* service) { FServiceEntete = service; }
  IStockageEntete* GetServiceEntete() const { return FServiceEntete; }

  // Whether a file of `version` is read with the layouts chosen for this base.
  bool StructuresCompatibles(const TypeVersion& version) const;
  // Once a file of an older version was read (its layouts are never written): the stored tables and parameter blocks
  // registered again in the program's layouts, over the same planning base, so that the base is written in the
  // current version. The version read is kept (the backup of the file read names it). Nothing when the layouts are
  // already the program's.
  void PasserAuxStructuresCourantes();

  int32_t ControlerVersionFichier(int32_t classeTrouvee, TRef<IResultat>& erreurs, const TypeVersion& version,
                                  TypeClasseNetFormatter classe) override;
  void ApresLectureVersion() override;
  // Once a base is read: the default-row managers of every table (rows created only when the base is not being
  // loaded from a stream, a default calendar in any case). Read from its file, the external-file table is given the
  // base's path here, so that the reading hooks that follow find the folder of its files.
  void ApresLecture(TRef<IResultat>& erreurs) override;

 protected:
  void CreerNetDonnees() override;
  void CreerNetParametres() override;

 private:
  void EvenementBase(TNetBase* base, TypeEvenementNetBase evenement);
  // The base's path to the external-file table, unless the base's external files are handled apart.
  void DonnerCheminAuxFichiersExternes();

  TBaseXiZK* FBaseXiZK;
  TypeVersion FVersionStructures;
  bool FAbonne = false;
  std::array<TNetXi*, kNombreInscriptionsZK> FNetTables{};
  TNetDonneeNotification* FNetNotifications = nullptr;
  TNetDonneeParametresBase* FNetDonneeParametresBase = nullptr;
  std::array<TNetParametresBase*, kNombreParametresZK> FNetParametres{};
  std::optional<TypeEnteteCP> FEnteteEtablissement;
  IStockageEntete* FServiceEntete = nullptr;
};

}  // namespace korvo
