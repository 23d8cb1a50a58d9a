# Drives the page "Autres bases" of the data-server program's console in headless Chromium (Debian's chromium and
# chromedriver, through selenium) and prints what it saw, one "name=value" line per fact: the managed folders of the
# current base and of the old bases declared through the base-file port, a base file transferred through the page,
# the replacement refused while the server is in service, the server stopped from "Démarrer", the current base
# replaced by the transferred one, its identity card, and the confirmation windows of a deletion and of a new base
# (both cancelled). The console's certificate is trusted by the pin of its key only.
#
# Arguments: the console's base URL (ending with "/"), the base64 SHA-256 of the certificate's public key, the folder
# of the screenshots, the login, the password, the file to transfer, the folder of the current base and the folder
# of the old bases.
import json
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

base, empreinte, captures, login, mot_de_passe, fichier, dossier_courant, dossier_anciennes = sys.argv[1:9]


def fait(nom, valeur):
    print("%s=%s" % (nom, json.dumps(valeur, ensure_ascii=True)), flush=True)


profil_navigateur = tempfile.mkdtemp(prefix="console-chromium-")
options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                 "--no-first-run", "--no-default-browser-check", "--no-proxy-server", "--window-size=1280,900",
                 "--user-data-dir=" + profil_navigateur, "--ignore-certificate-errors-spki-list=" + empreinte):
    options.add_argument(argument)
options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
pilote = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
pilote.set_script_timeout(30)
attente = WebDriverWait(pilote, 30)


def erreurs_navigateur():
    for entree in pilote.get_log("browser"):
        if entree["level"] == "SEVERE" and "/favicon.ico" not in entree["message"]:
            fait("erreur_navigateur", entree["message"])


def attendre(etape, condition):
    try:
        attente.until(condition)
        return True
    except TimeoutException:
        fait("attente_echouee", etape)
        return False


def texte(identifiant):
    elements = pilote.find_elements(By.ID, identifiant)
    return elements[0].text if elements else None


def cliquer(identifiant):
    pilote.find_element(By.ID, identifiant).click()


def appel_soap(port, methode, arguments):
    # A call of the page's own SOAP library, in the session: "" on success, else the fault's message.
    return pilote.execute_async_script(
        "var fin = arguments[arguments.length - 1];"
        "AppelSoap.appeler(arguments[0], arguments[1], arguments[2], function () { fin(''); },"
        " function (e) { fin(e.message || 'faute'); });", port, methode, arguments)


def ligne_transferee():
    # The row of the transferred base in the group of transferred bases.
    lignes = pilote.find_elements(By.CSS_SELECTOR, "#autresbases_groupe_1 tr.AutresBases_Base")
    return lignes[0] if lignes else None


def bouton(ligne, classe):
    return ligne.find_element(By.CSS_SELECTOR, "button." + classe)


try:
    pilote.get(base + "connexion.html")
    pilote.find_element(By.NAME, "login").send_keys(login)
    pilote.find_element(By.NAME, "motdepasse").send_keys(mot_de_passe)
    pilote.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
    attendre("accueil", lambda p: p.execute_script("return !!document.getElementById('Console_Page')"))

    # The folders the replacement needs, declared through the port (the program declares only the uploads').
    fait("repertoire_courant", appel_soap("GestionFichierBase", "GererRepertoire",
                                          "<ACode>BASECOURANTE</ACode><ACategorie>CATBASECOURANTE</ACategorie>"
                                          "<ACheminAbsolu>" + dossier_courant + "</ACheminAbsolu>"))
    fait("repertoire_anciennes", appel_soap("GestionFichierBase", "GererRepertoire",
                                            "<ACode>ANCIENNESBASESDETRAVAIL</ACode>"
                                            "<ACategorie>CATANCIENNESBASESDETRAVAIL</ACategorie>"
                                            "<ACheminAbsolu>" + dossier_anciennes + "</ACheminAbsolu>"))

    # The page, the server in service: the current base named, the groups drawn.
    cliquer("onglet_autresbases")
    attendre("autres_bases", lambda p: "En service" in (texte("autresbases_etat") or "") and
             p.find_elements(By.ID, "autresbases_groupe_2"))
    fait("etat_initial", texte("autresbases_etat"))
    fait("groupes", [e.text for e in pilote.find_elements(By.CSS_SELECTOR, ".AutresBases_TitreGroupe")])

    # A transfer without a file is refused on the spot; then the file.
    cliquer("autresbases_transferer")
    fait("transfert_sans_fichier", texte("autresbases_message_transfert"))
    pilote.find_element(By.ID, "autresbases_fichier").send_keys(fichier)
    cliquer("autresbases_transferer")
    attendre("transfert", lambda p: ligne_transferee() is not None)
    fait("transfert_message", texte("autresbases_message_transfert"))
    ligne = ligne_transferee()
    if ligne is not None:
        fait("transfert_chemin", ligne.get_attribute("data-chemin"))
        # In service, the replacement is not offered.
        fait("remplacer_en_service", bouton(ligne, "AutresBases_Remplacer").is_enabled())

        # A deletion asks first; cancelled, the base stays.
        bouton(ligne, "AutresBases_Supprimer").click()
        if attendre("fenetre_suppression", lambda p: p.find_elements(By.ID, "fenetre_suppression")):
            fait("suppression_question",
                 pilote.find_element(By.CSS_SELECTOR, "#fenetre_suppression .Fenetre_Explication").text)
            pilote.save_screenshot(captures + "/autresbases-suppression.png")
            cliquer("fenetre_suppression_annuler")
    fait("nouvelle_en_service", pilote.find_element(By.ID, "autresbases_nouvelle").is_enabled())

    # Out of service from "Démarrer", then the current base replaced by the transferred one.
    cliquer("onglet_demarrer")
    attendre("demarrer", lambda p: texte("demarrer_etat") == "En service")
    cliquer("bouton_arreter")
    attendre("arret_demande", lambda p: texte("demarrer_etat") == "Hors service" or
             p.find_elements(By.ID, "fenetre_arret"))
    if pilote.find_elements(By.ID, "fenetre_arret"):
        fait("arret_confirmation", pilote.find_element(By.CSS_SELECTOR, "#fenetre_arret .Fenetre_Explication").text)
        cliquer("fenetre_arret_forcer")
    attendre("hors_service", lambda p: texte("demarrer_etat") == "Hors service")
    fait("arret_message", texte("demarrer_message"))
    fait("arret", texte("demarrer_etat"))
    cliquer("onglet_autresbases")
    attendre("autres_bases_hors_service", lambda p: "Hors service" in (texte("autresbases_etat") or ""))
    # Out of service, the new base's window, its grid proposed from the loaded base; cancelled.
    fait("nouvelle_hors_service", pilote.find_element(By.ID, "autresbases_nouvelle").is_enabled())
    cliquer("autresbases_nouvelle")
    attendre("grille", lambda p: p.find_element(By.ID, "nouvelle_base_heures").get_attribute("value") or
             texte("fenetre_nouvelle_base_message"))
    fait("grille", [pilote.find_element(By.ID, "nouvelle_base_jour_%d" % i).is_selected() for i in range(7)] +
         [pilote.find_element(By.ID, "nouvelle_base_heures").get_attribute("value"),
          pilote.find_element(By.ID, "nouvelle_base_places").get_attribute("value"),
          texte("fenetre_nouvelle_base_message")])
    pilote.save_screenshot(captures + "/autresbases-nouvelle.png")
    cliquer("nouvelle_base_annuler")

    ligne = ligne_transferee()
    if ligne is not None:
        remplacer = bouton(ligne, "AutresBases_Remplacer")
        fait("remplacer_hors_service", [remplacer.is_enabled(), remplacer.text])
        remplacer.click()
        if attendre("fenetre_remplacement", lambda p: p.find_elements(By.ID, "fenetre_remplacement")):
            fait("remplacement_question",
                 pilote.find_element(By.CSS_SELECTOR, "#fenetre_remplacement .Fenetre_Explication").text)
            cliquer("fenetre_remplacement_confirmer")
        attendre("remplacement", lambda p: (texte("autresbases_message") or "") not in
                 ("", "Opération en cours, veuillez patienter..."))
        fait("remplacement_message", texte("autresbases_message"))
        nom = fichier.rsplit("/", 1)[-1]
        attendre("base_remplacee", lambda p: nom in (texte("autresbases_etat") or ""))
        fait("etat_final", texte("autresbases_etat"))
        ligne = ligne_transferee()
        if ligne is not None:
            bouton(ligne, "AutresBases_Detail").click()
            attendre("carte", lambda p: p.find_elements(By.CSS_SELECTOR, "#autresbases_carte_valeurs tr"))
            fait("carte", pilote.execute_script(
                "return Array.prototype.map.call(document.querySelectorAll('#autresbases_carte_valeurs tr'),"
                " function (l) { return l.cells[0].textContent + '=' + l.cells[1].textContent; });"))
            pilote.save_screenshot(captures + "/autresbases-carte.png")
            cliquer("fenetre_carte_fermer")
    # The former current base, set aside in a dated folder of the old bases, listed in its group.
    fait("anciennes", [l.get_attribute("data-chemin") for l in
                       pilote.find_elements(By.CSS_SELECTOR, "#autresbases_groupe_2 tr.AutresBases_Base")])
    pilote.save_screenshot(captures + "/autresbases.png")

    # Back in service from "Démarrer" with the base put in place (saved by the page after the replacement).
    cliquer("onglet_demarrer")
    attendre("demarrer_hors_service", lambda p: texte("demarrer_etat") == "Hors service" and
             p.find_element(By.ID, "bouton_mettre_en_service").is_enabled())
    cliquer("bouton_mettre_en_service")
    attendre("remise_en_service", lambda p: texte("demarrer_etat") == "En service" or
             "Console_Erreur" in (p.find_element(By.ID, "demarrer_message").get_attribute("class") or ""))
    fait("remise_message", texte("demarrer_message"))
    fait("remise_etat", texte("demarrer_etat"))
    fait("remise_base", texte("demarrer_base"))

    # The journal's history names the transfer and the replacement.
    cliquer("onglet_historique")
    attendre("historique", lambda p: p.find_elements(By.CSS_SELECTOR, "#historique_liste tbody tr"))
    fait("historique", pilote.execute_script(
        "return Array.prototype.map.call(document.querySelectorAll('#historique_liste tbody tr'),"
        " function (l) { return l.cells[1].textContent; });"))
    erreurs_navigateur()
    fait("fin", True)
finally:
    pilote.quit()
    shutil.rmtree(profil_navigateur, ignore_errors=True)
