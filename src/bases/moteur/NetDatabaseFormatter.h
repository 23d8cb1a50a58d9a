// The ".zek" base file: its fixed headers (TypeEnteteNetFichier, TypeEnteteNetBase), the formatter that reads and
// writes its "PARAM", "DATA" and "CMD" sections (TNetDatabaseFormatter), and the class references of the
// current format and of the two older ones (version 7, multi-file).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/moteur/I_NetFormatterMonoFichier.h"
#include "bases/moteur/NetFormatter.h"
#include "serialisation/ChainesCourtes.h"
#include "serialisation/Erreur.h"

namespace korvo {

class TCustomNetDonnee;
class TCommandeModification;

KORVO_RS(NetDatabaseFormatter, ErreurChargementEntete, "LireEnteteFichier %s : Erreur chargement");
KORVO_RS(NetDatabaseFormatter, NombreTablesLues, "Nombre de tables lues inférieur au nombre de tables écrites");
KORVO_RS(NetDatabaseFormatter, DonneeInconnue,
         "La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)");
KORVO_RS(NetDatabaseFormatter, DifferenceTaille, "Différence de taille écrite et lue de la netdonnee %s");
KORVO_RS(NetDatabaseFormatter, ErreurChargementCommande, "LireCommande %s : Erreur chargement");
KORVO_RS(NetDatabaseFormatter, MultiFichierNonLu,
         "Le fichier %s est une base au format multi-fichiers : ses tables ne peuvent pas être relues");
KORVO_RS(NetDatabaseFormatter, FormatNonEcrivable, "Le format %s ne peut pas être écrit");
KORVO_RS(
    NetDatabaseFormatter, BaseEndommagee,
    "Base %s endommagée à l'octet %s : la transaction qui commence là est illisible alors que d'autres la suivent");

inline constexpr size_t kTailleEnteteNetFichier = 276;
inline constexpr size_t kTailleEnteteNetBase = 48;
inline constexpr size_t kLongueurIdentifiantBase = 38;

struct TypeEnteteNetFichier {
  uint16_t Signature = 0;
  uint8_t VersionFichier = 0;
  uint8_t SousVersionFichier = 0;
  TypeNetVersion VersionBase;

  std::array<uint8_t, kTailleEnteteNetFichier> Encoder() const;
  static TypeEnteteNetFichier Decoder(const uint8_t* octets);
};

struct TypeEnteteNetBase {
  int32_t NombreNetDonnees = 0;
  int32_t Flags = 0;
  std::string IdentifiantBase;  // at most 38 characters on file

  // The 48-byte form (sub-version 2).
  std::array<uint8_t, kTailleEnteteNetBase> Encoder() const;
  // The stored size of the base header of a file version: 4 (1.0), 44 (1.1), else 48.
  static size_t TailleStockee(uint8_t version, uint8_t sousVersion);
  static TypeEnteteNetBase Decoder(const uint8_t* octets, size_t taille);
};

// The bytes of the keyword "CMD" that opens a command section (its length, then its characters).
inline constexpr int64_t kTailleMotCleCommande = 7;

// The sub-version written: from 3 on, the "CMD" sections of each committed transaction are framed by a record
// whose checksum tells a whole transaction from one that a crash or a power loss tore, and from damage:
//   keyword   string "TRS" (int32 3, then "TRS")
//   size      int32: the bytes of the "CMD" sections that follow
//   position  int64: the offset of the keyword in the file
//   sections  the transaction's "CMD" sections, byte for byte as they are broadcast
//   checksum  uint32: CRC-32 (zlib's) of everything from the keyword to the last section byte
// Sub-versions 0 to 2 hold bare "CMD" sections; they are read as before.
inline constexpr uint8_t kSousVersionFichierCourante = 3;
inline constexpr uint8_t kPremiereSousVersionTransactions = 3;
inline constexpr int64_t kTailleEnteteTransaction = 19;
inline constexpr int64_t kTailleFinTransaction = 4;

// The record of a transaction that starts at `position` in the file, around its "CMD" sections.
std::vector<uint8_t> EncoderTransaction(int64_t position, const uint8_t* sections, size_t taille);
// The same in place: `enregistrement` holds kTailleEnteteTransaction bytes of room, then the sections; fills the
// header and appends the checksum. Raises EExceptionEcritureFichier when the sections pass 2 GiB.
void ScellerTransaction(std::vector<uint8_t>& enregistrement, int64_t position);
// Whether `octets`, the `disponibles` bytes of a file from offset `position` on, start with a whole transaction
// record written at that offset (keyword, position, size within the bytes, checksum); answers its sections' size.
bool TransactionEntiere(const uint8_t* octets, int64_t disponibles, int64_t position, int64_t& tailleSections);
// The same bytes: the offset from `octets` of the first whole transaction record after the first byte, -1 when none.
int64_t TransactionEntiereApres(const uint8_t* octets, int64_t disponibles, int64_t position);

// One reading or writing pass over the stream of an open base file.
class TNetDatabaseFormatter : public TNetFormatter, public virtual INetFormatterMonoFichier {
  KORVO_CLASSE(TNetDatabaseFormatter, TNetFormatter)
  KORVO_INTERFACES(TNetFormatter, INetFormatterMonoFichier)
 public:
  using TNetFormatter::TNetFormatter;

  // ---- Skeletons ----
  std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IDecoupeurDonneesBrutes* decoupeur) override;
  void EcrireDepuisSquelette(const TSqueletteNetFichier& squelette, TStream& cible, TypeGenresElementsSquelette genres,
                             const std::vector<std::string>& exclus) override;

  // ---- Reading ----
  // The file header, the base header and the "PARAM" section; raises EExceptionLectureStream.
  void LireEnteteFichier() override;
  bool DonneeSuivante() override;
  // One "DATA" section after its keyword: the block found (nil when unknown) and its error.
  [[nodiscard]] TCustomNetDonnee* LireDonnee(TRef<IResultat>& erreur);
  // True when a whole "CMD" section follows (in a file of transaction records, one of a whole transaction, whose
  // record was checked before its first command). What follows the last whole command or transaction is left
  // unread: a torn tail (a crash or a power loss cut the last append: nothing whole follows it) keeps its position
  // in PositionFinIncomplete; damage (something whole follows it) keeps it in PositionDommage.
  bool CommandeSuivante() override;
  std::unique_ptr<TCommandeModification> LireCommande();
  // The start of the bytes that follow the last whole command, -1 when the file ends there.
  int64_t PositionFinIncomplete() const { return FPositionFinIncomplete; }
  // The start of an unreadable transaction or command that whole ones follow, -1 when none.
  int64_t PositionDommage() const { return FPositionDommage; }
  // The end of the last whole command or transaction read.
  int64_t FinCommandesValides() const { return FFinCommandesValides; }
  // The file frames its commands in transaction records (read from its header).
  bool AvecTransactions() const { return FAvecTransactions; }
  // The version written in the file header at position 0: kVersionLue, or kFichierNonReconnu when the header is
  // short; the position is restored.
  [[nodiscard]] int32_t LireVersionFichier(TypeVersion& version, int32_t& codeFormat);

  // ---- Writing ----
  void EcrireEnteteFichier();
  // Nil, or the error of a block that refused its serialisation.
  [[nodiscard]] TRef<IResultat> EcrireDonnee(TCustomNetDonnee* donnee);
  void EcrireCommande(TCommandeModification* commande);
  // A command class linked to an alias is written as its alias ("MA"...), and an alias read back as its class.
  // The names read are resolved once per pass while the registry stays the same (its generation): a replay reads
  // the same few names for every command.
  int32_t EcrireMetaInfo(IMetaInfo* metaInfo) override;
  int32_t LireMetaInfo(TRef<IMetaInfo>& metaInfo) override;

  const TypeEnteteNetFichier& EnteteFichier() const { return FEnteteFichier; }
  const TypeEnteteNetBase& EnteteBase() const { return FEnteteBase; }
  int32_t NombreDonneesLues() const { return FNombreDonneesLues; }
  // For a reader that walks the "DATA" sections itself.
  void CompterDonneeLue() { ++FNombreDonneesLues; }

  // The size placeholder of a section: written 0, patched with the body's size once it is written.
  int64_t EcrireTailleProvisoire();
  void CorrigerTaille(int64_t position);

 private:
  [[noreturn]] void ErreurEntete();
  bool SectionSuivante(std::string_view motCle);
  bool SectionCommandeEntiere();
  // At a position where no whole command or transaction starts: torn tail or damage.
  void ClasserFin(int64_t position);
  // The bytes [position, position + taille) of the stream (its memory when it has one, else a copy).
  const uint8_t* Octets(int64_t position, int64_t taille, std::vector<uint8_t>& tampon);

  TypeEnteteNetFichier FEnteteFichier;
  TypeEnteteNetBase FEnteteBase;
  int32_t FNombreDonneesLues = 0;
  int64_t FPositionFinIncomplete = -1;
  int64_t FPositionDommage = -1;
  int64_t FFinCommandesValides = -1;
  bool FAvecTransactions = false;
  int64_t FDebutTransaction = -1;  // while the commands of a transaction are read
  int64_t FFinSectionsTransaction = -1;
  // The names read and what they resolved to, valid for the registry's generation FGenerationNoms.
  static constexpr size_t kNomsRetenusMax = 64;
  std::vector<std::pair<std::string, TRef<IMetaInfo>>> FNomsResolus;
  uint64_t FGenerationNoms = 0;
  std::string FNomLu;
};

// The current format: signature 0x0848, UTF-8, read and written.
TypeClasseNetFormatter ClasseSupFormatterZekMonoFichier();
// Version-7 files: signature 0x0D0E, ANSI strings, renamed blocks; read only.
TypeClasseNetFormatter ClasseNetDataBaseFormatterZK7();
// The main file of the multi-file format, recognised by its 24-byte header; its version is read, its tables
// are not (reading it raises EExceptionFormatFichierInconnu with a clear message).
TypeClasseNetFormatter ClasseSupFormatterSMPMultiFichier();

// The version in a multi-file header (first 24 bytes); false when the header tests fail.
bool LireVersionMultiFichier(const uint8_t* octets, size_t taille, TypeVersion& version);

}  // namespace korvo
