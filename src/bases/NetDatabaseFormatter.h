// The ".zek" base file: its fixed headers (TypeEnteteNetFichier, TypeEnteteNetBase), the formatter that reads and
// writes its "PARAM", "DATA" and "CMD" sections (TNetDatabaseFormatter), and the class references of the
// current format and of the two older ones (version 7, multi-file).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/NetFormatter.h"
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

// One reading or writing pass over the stream of an open base file.
// The bytes of the keyword "CMD" that opens a command section (its length, then its characters).
inline constexpr int64_t kTailleMotCleCommande = 7;

class TNetDatabaseFormatter : public TNetFormatter {
  KORVO_CLASSE(TNetDatabaseFormatter, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;

  // ---- Reading ----
  // The file header, the base header and the "PARAM" section; raises EExceptionLectureStream.
  void LireEnteteFichier() override;
  bool DonneeSuivante() override;
  // One "DATA" section after its keyword: the block found (nil when unknown) and its error.
  [[nodiscard]] TCustomNetDonnee* LireDonnee(TRef<IResultat>& erreur);
  // True when a whole "CMD" section follows. Whatever else follows the last whole command (a command cut by a
  // crash, bytes that are no section) is left unread and its position kept (PositionFinIncomplete).
  bool CommandeSuivante() override;
  std::unique_ptr<TCommandeModification> LireCommande();
  // The start of the bytes that follow the last whole command, -1 when the file ends there.
  int64_t PositionFinIncomplete() const { return FPositionFinIncomplete; }
  // The version written in the file header at position 0: kVersionLue, or kFichierNonReconnu when the header is
  // short; the position is restored.
  [[nodiscard]] int32_t LireVersionFichier(TypeVersion& version, int32_t& codeFormat);

  // ---- Writing ----
  void EcrireEnteteFichier();
  // Nil, or the error of a block that refused its serialisation.
  [[nodiscard]] TRef<IResultat> EcrireDonnee(TCustomNetDonnee* donnee);
  void EcrireCommande(TCommandeModification* commande);
  // A command class linked to an alias is written as its alias ("MA"...), and an alias read back as its class.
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

  TypeEnteteNetFichier FEnteteFichier;
  TypeEnteteNetBase FEnteteBase;
  int32_t FNombreDonneesLues = 0;
  int64_t FPositionFinIncomplete = -1;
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
