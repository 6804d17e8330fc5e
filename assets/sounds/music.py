"""Music: the title theme and the waiting-room loop, as note lists (see lib/music.py)."""

TITLE = {
    "bpm": 116, "beats": 64, "reverb": 28,
    "tracks": [
        # melody on a marimba
        {"inst": "marimba", "vol": 0.55, "pan": 0.1, "notes": """
            E5/.5 G5/.5 C6/1 G5/.5 E5/.5 G5/1 | A5/.5 G5/.5 E5/1 C5/1 E5/1 |
            F5/.5 A5/.5 C6/1 A5/.5 F5/.5 A5/1 | G5/1.5 F5/.5 E5/1 D5/1 |
            E5/.5 G5/.5 C6/1 D6/.5 C6/.5 G5/1 | A5/.5 C6/.5 E6/1 D6/.5 C6/.5 A5/1 |
            F5/.5 A5/.5 G5/.5 B5/.5 D6/1 B5/1 | C6/2 r/2 |
            A5/1 C6/.5 A5/.5 F5/1 A5/1 | B5/1 D6/.5 B5/.5 G5/1 B5/1 |
            G5/.5 B5/.5 E6/1 D6/.5 B5/.5 G5/1 | A5/.5 C6/.5 E6/1 C6/1 A5/1 |
            F5/.5 G5/.5 A5/.5 C6/.5 F6/1 C6/1 | D6/.5 C6/.5 B5/.5 A5/.5 G5/2 |
            F5/.5 A5/.5 D6/1 B5/.5 G5/.5 D5/1 | E5/1 G5/1 C5/1 r/1"""},
        # a bell doubling the melody's long notes an octave up, quietly
        {"inst": "bell", "vol": 0.16, "pan": -0.3, "notes": """
            C6/4 | E6/4 | F6/4 | D6/4 | C6/4 | E6/4 | D6/4 | C6/4 |
            F6/4 | G6/4 | E6/4 | A6/4 | F6/4 | G6/4 | D6/4 | C6/4"""},
        # chords on a soft pad
        {"inst": "pad", "vol": 0.2, "pan": -0.15, "notes": """
            C4+E4+G4/4 | A3+C4+E4/4 | F3+A3+C4/4 | G3+B3+D4/4 | C4+E4+G4/4 | A3+C4+E4/4 |
            F3+A3+C4/2 G3+B3+D4/2 | C4+E4+G4/4 |
            F3+A3+C4/4 | G3+B3+D4/4 | E3+G3+B3/4 | A3+C4+E4/4 | F3+A3+C4/4 | G3+B3+D4/4 |
            D3+F3+A3/2 G3+B3+D4/2 | C4+E4+G4/4"""},
        # bouncy bass
        {"inst": "bass", "vol": 0.5, "pan": 0.0, "notes": """
            C3/1 G2/1 C3/1 G2/1 | A2/1 E2/1 A2/1 E2/1 | F2/1 C3/1 F2/1 C3/1 | G2/1 D3/1 G2/1 B2/1 |
            C3/1 G2/1 C3/1 G2/1 | A2/1 E2/1 A2/1 E2/1 | F2/1 C3/1 G2/1 D3/1 | C3/1 G2/1 C3/2 |
            F2/1 C3/1 F2/1 C3/1 | G2/1 D3/1 G2/1 D3/1 | E2/1 B2/1 E2/1 B2/1 | A2/1 E2/1 A2/1 E2/1 |
            F2/1 C3/1 F2/1 C3/1 | G2/1 D3/1 G2/1 D3/1 | D3/1 A2/1 G2/1 B2/1 | C3/1 G2/1 C3/2"""},
        # light percussion: kick on 1 and 3, snap on 2 and 4, shaker eighths
        {"inst": "kick", "vol": 0.45, "notes": " ".join(["C2/1 r/1 C2/1 r/1"] * 16)},
        {"inst": "snap", "vol": 0.22, "pan": 0.2, "notes": " ".join(["r/1 C4/1 r/1 C4/1"] * 16)},
        {"inst": "shaker", "vol": 0.35, "pan": -0.25,
         "notes": " ".join(["C4/.5*0.6 C4/.5 C4/.5*0.6 C4/.5 C4/.5*0.6 C4/.5 C4/.5*0.6 C4/.5"] * 16)},
    ],
}

LOBBY = {
    "bpm": 92, "beats": 64, "reverb": 40,
    "tracks": [
        # a gentle nylon-string arpeggio
        {"inst": "pluck", "vol": 0.45, "pan": -0.2, "notes": """
            F3/.5 C4/.5 F4/.5 A4/.5 C5/.5 A4/.5 F4/.5 C4/.5 | D3/.5 A3/.5 D4/.5 F4/.5 A4/.5 F4/.5 D4/.5 A3/.5 |
            Bb2/.5 F3/.5 Bb3/.5 D4/.5 F4/.5 D4/.5 Bb3/.5 F3/.5 | C3/.5 G3/.5 C4/.5 E4/.5 G4/.5 E4/.5 C4/.5 G3/.5 |
            F3/.5 C4/.5 F4/.5 A4/.5 C5/.5 A4/.5 F4/.5 C4/.5 | A2/.5 E3/.5 A3/.5 C4/.5 E4/.5 C4/.5 A3/.5 E3/.5 |
            Bb2/.5 F3/.5 Bb3/.5 D4/.5 C3/.5 G3/.5 C4/.5 E4/.5 | F3/.5 C4/.5 F4/.5 A4/.5 C5/.5 A4/.5 F4/.5 C4/.5 |
            Bb2/.5 F3/.5 Bb3/.5 D4/.5 F4/.5 D4/.5 Bb3/.5 F3/.5 | F3/.5 C4/.5 F4/.5 A4/.5 C5/.5 A4/.5 F4/.5 C4/.5 |
            G2/.5 D3/.5 G3/.5 Bb3/.5 D4/.5 Bb3/.5 G3/.5 D3/.5 | C3/.5 G3/.5 C4/.5 E4/.5 G4/.5 E4/.5 C4/.5 G3/.5 |
            A2/.5 E3/.5 A3/.5 C4/.5 E4/.5 C4/.5 A3/.5 E3/.5 | D3/.5 A3/.5 D4/.5 F4/.5 A4/.5 F4/.5 D4/.5 A3/.5 |
            G2/.5 D3/.5 G3/.5 Bb3/.5 C3/.5 G3/.5 C4/.5 E4/.5 | F3/.5 C4/.5 F4/.5 A4/.5 C5/2"""},
        # a sparse, singing bell melody
        {"inst": "bell", "vol": 0.4, "pan": 0.25, "notes": """
            A5/2 C6/1 A5/1 | F5/3 r/1 | D6/2 C6/1 Bb5/1 | G5/3 r/1 |
            A5/1 Bb5/1 C6/2 | E6/2 C6/2 | D6/1 C6/1 Bb5/1 G5/1 | F5/3 r/1 |
            D6/2 F6/1 D6/1 | C6/3 A5/1 | Bb5/2 D6/1 Bb5/1 | G5/3 r/1 |
            C6/1 E6/1 A6/2 | F6/2 D6/2 | Bb5/1 D6/1 C6/1 E5/1 | F5/4"""},
        {"inst": "pad", "vol": 0.18, "pan": 0.0, "notes": """
            F3+A3+C4/4 | D3+F3+A3/4 | Bb2+D3+F3/4 | C3+E3+G3/4 | F3+A3+C4/4 | A2+C3+E3/4 |
            Bb2+D3+F3/2 C3+E3+G3/2 | F3+A3+C4/4 | Bb2+D3+F3/4 | F3+A3+C4/4 | G2+Bb2+D3/4 | C3+E3+G3/4 |
            A2+C3+E3/4 | D3+F3+A3/4 | G2+Bb2+D3/2 C3+E3+G3/2 | F3+A3+C4/4"""},
        {"inst": "bass", "vol": 0.4, "notes": """
            F2/2 C2/2 | D2/2 A2/2 | Bb1/2 F2/2 | C2/2 G2/2 | F2/2 C2/2 | A1/2 E2/2 | Bb1/2 C2/2 | F2/2 C2/2 |
            Bb1/2 F2/2 | F2/2 C2/2 | G1/2 D2/2 | C2/2 G2/2 | A1/2 E2/2 | D2/2 A2/2 | G1/2 C2/2 | F2/4"""},
        {"inst": "shaker", "vol": 0.2, "pan": 0.3, "notes": " ".join(["r/1 C4/1*0.7 r/1 C4/1*0.7"] * 16)},
    ],
}


def music():
    return [("music_title", TITLE), ("music_lobby", LOBBY)]
