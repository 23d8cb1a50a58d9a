// TCourrierAssistanceClientServeurZK: the support request of the data server: the displayed base (rank 0) proposed
// and, on request, zipped into the request's working folder with its companions, trace files, the event journal
// (copied as "ServerJournal.log") and its annex folder. The zip never holds the user base. The base is mailed to the
// support address, or to another recipient only once the user has confirmed that recipient by name. Main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "CommunProduits/CourrierAssistance/SupEnvoiBaseAssistance.h"

namespace korvo {

KORVO_RS(SupEnvoiBaseAssistanceClientServeur, BasesZekora, "Bases Zekora");
KORVO_RS(SupEnvoiBaseAssistanceClientServeur, QuestionAnnexes, "Voulez-vous joindre les fichiers annexes à la base ?");
KORVO_RS(SupEnvoiBaseAssistanceClientServeur, TitreEnvoiBase, "Envoi de la base à l'assistance");
KORVO_RS(SupEnvoiBaseAssistanceClientServeur, BaseUtilisee, "La base choisie est en cours d'utilisation.");
KORVO_RS(SupEnvoiBaseAssistanceClientServeur, ArchivageImpossible, "Archivage impossible !");
KORVO_RS(SupEnvoiBaseAssistanceClientServeur, Compactage, "Compactage en cours...");
KORVO_RS(SupEnvoiBaseAssistanceClientServeur, ConfirmerDestinataire,
         "La base sera envoyée à %s, qui n'est pas l'adresse de l'assistance. Confirmez-vous ce destinataire ?");

inline constexpr const char* kNomJournalServeur = "ServerJournal.log";

class TCourrierAssistanceClientServeurZK : public TCourrierAssistanceZK {
 public:
  // The previous Init; the base of rank 0 and its establishment when it is loaded and its file exists.
  void Init() override;
  // A base is loaded at rank 0 and its file exists.
  static bool BaseChargee();
  // Served mode (the base of rank 0, written by itself first) or file mode (the file tested for exclusive use
  // first: held by another process, the message and false); then the loaded base's trace files when its
  // configuration keeps them (under "<base name>/Journaux/"), the event journal's copy and, with
  // FAvecDocumentsJoints, the annex folder without its "Journaux" sub-folders. FNomFichierZip names the zip on
  // success, is emptied on failure.
  bool ZipperBase(bool AModeServi);
  // The test loop, the form, the recipient's confirmation, the zip, the mail.
  bool Lancer() override;
  // The zip's name in the working folder: the base file's name made safe, with ".zip".
  std::string NomZip() const;

  bool FAvecDocumentsJoints = false;
};

}  // namespace korvo
