"""A speech back end for Orca that writes every utterance to a file instead of a synthesiser.

Orca loads it as its speech server factory (see orca-customizations.py, written by desktop.py).
Each line of the file named by TESSARO_SPEECH_LOG is one JSON object:
  {"kind": "speech" | "key" | "character" | "stop", "text": ..., "interrupt": ...}
"stop" is Orca cutting off what it was saying, as a real synthesiser would be told to.
"""

import json
import os
import time

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def __init__(self):
        super().__init__()
        # Line-buffered: a reader sees each utterance as soon as Orca says it.
        self._log = open(os.environ["TESSARO_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")

    def _write(self, kind, text, **details):
        entry = {"time": time.monotonic(), "kind": kind, "text": text, **details}
        self._log.write(json.dumps(entry) + "\n")

    def getInfo(self):
        return [self.getFactoryName(), "speechlog"]

    def getVoiceFamilies(self):
        return []

    def speakCharacter(self, character, acss=None):
        self._write("character", character)

    def speakKeyEvent(self, event, acss=None):
        self._write("key", event.getKeyName())

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write("speech", text, interrupt=interrupt)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write("speech", context.utterance, interrupt=False)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def stop(self):
        self._write("stop", "")

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
