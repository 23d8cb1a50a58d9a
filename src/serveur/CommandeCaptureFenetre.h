// Window capture for support: TCommandeCapturerFenetres asks one connected program for pictures of its visible
// top-level windows; it answers with TCommandeEnvoyerInfosFenetres, which carries back the request's identifier.
// The asking side keeps its pending requests by identifier (with the connection asked): an answer matching none,
// or arriving from another connection, is dropped. Answers are bounded (window count, texts, 64 MiB of pictures).
// TEcrivainCapturesFenetres writes an answer into a fresh folder: "Infos.txt" and one file per window. Main thread
// only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bases/OrdreReseau.h"
#include "serveur/FenetresProcessus.h"

namespace korvo {

KORVO_RS(CommandeCaptureFenetre, ApplicationIconifiee, "L'application Taviron Client est iconifiée !!!\r\n");

enum TypeMethodeRecuperationInfosFenetre : uint8_t { MRIF_GetDC, MRIF_GetDCEx, MRIF_PrintWindow };

// The registry key and values of the capture settings (current user).
inline constexpr const char* kCleRegistreCapture = "Software\\Korvo\\Taviron Serveur\\Debug";
inline constexpr const char* kValeurMethodeCapture = "MethodeCapture";
inline constexpr const char* kValeurFlagsGetDCEx = "FlagsGetDCEx";

// Bounds of an answer, on both sides.
inline constexpr int32_t kNombreMaxFenetresCapture = 1024;
inline constexpr size_t kLongueurMaxTexteFenetre = 255;
inline constexpr int64_t kTailleMaxCaptures = int64_t{64} << 20;

struct TypeInfosFenetre {
  uint32_t Handle = 0;
  std::string Titre;
  std::string Classe;
  TRectangleFenetre Position;
  std::vector<uint8_t> Contenu;
  uint8_t Methode = MRIF_PrintWindow;
  int32_t FlagsEx = 0;
};

class TCommandeEnvoyerInfosFenetres;

// The asker of a capture: receives the answer of its request.
class IDemandeurCaptureFenetres {
 public:
  virtual void SurInfosFenetres(const TCommandeEnvoyerInfosFenetres& reponse) = 0;

 protected:
  ~IDemandeurCaptureFenetres() = default;
};

// The pending requests of the process.
class TDemandesCaptureFenetres {
 public:
  // A new identifier for a request sent to the connection.
  static uint64_t Inscrire(IDemandeurCaptureFenetres* demandeur, uint32_t identConnexion);
  // Forgets every request of the asker (when it goes).
  static void Retirer(IDemandeurCaptureFenetres* demandeur);
  // The asker of that request from that connection, forgotten; nil when none matches.
  static IDemandeurCaptureFenetres* Prendre(uint64_t identDemande, uint32_t identConnexion);
  static size_t Nombre();
};

class TCommandeCapturerFenetres : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeCapturerFenetres, TCommandeReseau)
 public:
  explicit TCommandeCapturerFenetres(bool libererSurZero = false) : TCommandeReseau(libererSurZero) {}
  // A request of the asker to that connection; the method and the GetDCEx flags from the registry (by default
  // MRIF_PrintWindow and 0).
  TCommandeCapturerFenetres(IInterlocuteur* interlocuteur, IDemandeurCaptureFenetres* demandeur,
                            uint32_t identConnexion);

  // On the captured side: the answer, through the interlocutor of kind 4 (nothing without one).
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersClient; }
  // After the common part: the identifier (8 bytes), the method (1 byte), the GetDCEx flags (signed 32 bits).
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  uint64_t FIdentDemande = 0;
  uint8_t FMethode = MRIF_PrintWindow;
  int32_t FFlagsGetDCEx = 0;
};

class TCommandeEnvoyerInfosFenetres : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeEnvoyerInfosFenetres, TCommandeReseau)
 public:
  explicit TCommandeEnvoyerInfosFenetres(bool libererSurZero = false) : TCommandeReseau(libererSurZero) {}
  // The answer to the request: this process's windows (ListerFenetresProcessus), each pictured by the request's
  // method; texts cut to 255 characters; pictures past the total bound left empty.
  TCommandeEnvoyerInfosFenetres(IInterlocuteur* interlocuteur, const TCommandeCapturerFenetres& demande);

  // On the asking side: hands the answer to the asker of the request (dropped when none matches).
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  // After the common part: the identifier (8 bytes), minimised, the count, then each window: handle, title, class,
  // left, top, right, bottom, method, flags, the picture's length and, when positive, its bytes. Reading refuses a
  // count, a text or a picture beyond the bounds.
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  uint64_t FIdentDemande = 0;
  bool FIconifiee = false;
  std::vector<TypeInfosFenetre> FFenetres;
};

// Writes a received capture: a new folder (a fresh GUID) under `racine`, "Infos.txt" (UTF-8 with its byte-order
// mark: the minimised line, then one line per window) and one file per window named from its handle in
// hexadecimal and the method. Answers the folder.
std::filesystem::path EcrireCapturesFenetres(const TCommandeEnvoyerInfosFenetres& reponse,
                                             const std::filesystem::path& racine);
// The text of "Infos.txt" (without the mark).
std::string TexteInfosCaptures(const TCommandeEnvoyerInfosFenetres& reponse);
// The file name of a window's picture.
std::string NomFichierCapture(const TypeInfosFenetre& fenetre);

// Registers the two commands by name (once).
void InitialiserCommandesCaptureFenetre();

}  // namespace korvo
