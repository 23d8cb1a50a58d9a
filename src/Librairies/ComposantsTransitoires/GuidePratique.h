// The practical guide: found through the documentation setup's key of the settings tree, opened as a document;
// when it is not installed the user may open the maker's online manual page instead (an https address whose host
// is a setting, its query values percent-encoded). Documents and addresses open through an opener (Qt's desktop
// services unless a test puts its own). Without a display nothing opens and a journal line says why. Main thread
// only.
#pragma once

#include <QtCore/QUrl>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"

class QWidget;

namespace korvo {

class IInformationApplication;

KORVO_RS(GuidePratique, InstallerLaDocumentation,
         "Le Guide pratique de %s n'a pas été trouvé sur votre poste.\r\nSouhaitez-vous l'installer ?");
KORVO_RS(GuidePratique, PageDocumentation, "/documentation.php");

// What names the guide: the product, its edition, the language code, the application's version.
struct TInfosGuidePratique {
  std::string Produit;
  std::string Edition = "2013";
  std::string Langue = "fr";
  TypeVersion Version;
};
// From the application's information: its display name less a trailing year, and its version.
TInfosGuidePratique InfosGuidePratique(IInformationApplication& AInfos);

// "Software\Korvo\<product> Documentation <edition>\<LANGUAGE>" of the machine's tree, value "GuidePratique".
std::string CleGuidePratique(const TInfosGuidePratique& AInfos);
inline constexpr const char* kValeurGuidePratique = "GuidePratique";
// The maker's host (value "HoteDocumentation" of "Software\Korvo", "www.korvo.fr" without it).
std::string HoteDocumentation();
// True when the key names an existing regular file (AChemin: the value read, empty without one).
bool CheminGuidePratique(const TInfosGuidePratique& AInfos, std::string& AChemin);
// https://<host><page>?produit=...&lg=...&page=Exe-Manuel&version=a.b.c.d
QUrl AdresseManuelEnLigne(const TInfosGuidePratique& AInfos);

// Opens a local file or an address; false when it could not.
using TOuvreurDocuments = std::function<bool(const QUrl& AAdresse)>;
// Nil gives Qt's desktop services back.
void SetOuvreurDocuments(TOuvreurDocuments AOuvreur);

bool OuvrirDocument(QWidget* AFenetre, const std::string& AChemin);
bool OuvrirManuelEnLigne(QWidget* AFenetre, const TInfosGuidePratique& AInfos);
// The guide when installed; otherwise the question, and Yes opens the online manual.
bool OuvrirGuidePratique(const TInfosGuidePratique& AInfos, QWidget* AFenetre = nullptr);

}  // namespace korvo
